import { ApiError, apiErrorMessage, errorKey, failureNotification, isClusterStopped, isRefusedToken, isUnreachable } from './errors';

describe('error key of a failure', () => {
  it.each([
    [undefined, 'timeout of 60000ms exceeded', 'TimeOutError'],
    [undefined, 'Network Error', 'NetworkError'],
    [undefined, 'UnauthorizedError', 'SignInUnauthorized'],
    [undefined, 'something else', 'UnknownError'],
    ['', 'timeout of 5ms exceeded', 'TimeOutError'],
    ['abc', 'timeout', 'UnknownError'],
    ['401', 'whatever', 'SignInUnauthorized'],
    ['502', 'Bad Gateway', 'BadGatewayError'],
    ['500', '', 'ServerError'],
    ['503', 'Quorvane not running', 'ServerError'],
    ['599', '', 'ServerError'],
    ['404', 'timeout', 'UnknownError'],
    ['403', '', 'UnknownError'],
  ])('code %s with message %j is %s', (code, message, key) => {
    expect(errorKey(code, message)).toBe(key);
  });
});

describe('refused token and unreachable node', () => {
  it.each([
    ['ApiError 401', new ApiError(401, 'x'), true, false],
    ['record with code "401"', { code: '401', message: 'x' }, true, false],
    ['ApiError 502', new ApiError(502, 'x'), false, true],
    ['ApiError 504', new ApiError(504, 'x'), false, true],
    ['record with code "502"', { code: '502', message: 'x' }, false, true],
    ['record with code "504"', { code: '504', message: 'x' }, false, true],
    ['plain time-out', new Error('timeout of 60000ms exceeded'), false, true],
    ['ApiError 500 mentioning timeout', new ApiError(500, 'timeout'), false, false],
    ['network error', new Error('Network Error'), false, false],
    ['unauthorized error', new Error('UnauthorizedError'), false, false],
  ])('%s', (_name, failure, refused, unreachable) => {
    expect(isRefusedToken(failure)).toBe(refused);
    expect(isUnreachable(failure)).toBe(unreachable);
  });

  it('recognises a stopped node by its 503 message', () => {
    expect(isClusterStopped(new ApiError(503, 'Quorvane not running on node2'))).toBe(true);
    expect(isClusterStopped(new ApiError(503, 'node2: Quorvane not running'))).toBe(false);
    expect(isClusterStopped(new ApiError(503, 'node2: Quorvane not running'), false)).toBe(true);
    expect(isClusterStopped(new ApiError(500, 'Quorvane not running'))).toBe(false);
  });
});

describe('messages', () => {
  it.each([
    [500, 'Internal Server Error', {}, 'HTTP response status code 500: Internal Server Error'],
    [403, 'Forbidden', '', 'HTTP response status code 403: Forbidden'],
    [500, '', null, 'HTTP response status code 500'],
    [404, 'Not Found', { message: 'Resource "x" not found.' }, 'Resource "x" not found.'],
  ])('status %d %s with body %j', (status, text, body, expected) => {
    expect(apiErrorMessage(status, text, body)).toBe(expected);
  });

  it('reports a refused token under its own key with no detail', () => {
    expect(failureNotification('FetchNetFailed', new Error('UnauthorizedError'), 'n1')).toEqual({ name: 'UnauthorizedError', message: '', node: 'n1' });
    expect(failureNotification('FetchNetFailed', new ApiError(500, 'boom'), 'n1')).toEqual({ name: 'FetchNetFailed', message: 'boom', node: 'n1' });
  });
});
