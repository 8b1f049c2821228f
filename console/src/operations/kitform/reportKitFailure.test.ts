import { ApiError, ApiValidationError } from '../../core/api/errors';
import { kitFailureNotification } from './reportKitFailure';

describe('kit failure reports', () => {
  it.each([
    ['HTTP error, global', new ApiError(500, 'boom'), {}, { error: { name: 'CommonApiFailed', message: 'Code: 500\n Message: boom', node: 'n1' }, form: undefined }],
    ['HTTP 400 as a form error', new ApiValidationError('bad', {}), { formName: 'netmask' }, { error: { name: 'CommonApiFailed', message: 'Code: 400\n Message: bad', node: 'n1' }, form: 'netmask' }],
    ['HTTP 400 ignored on request', new ApiValidationError('bad', {}), { ignore400: true }, undefined],
    ['time-out', new Error('timeout of 60000ms exceeded'), { formName: 'x' }, { error: { name: 'UnknownError', message: 'timeout of 60000ms exceeded', node: 'n1' } }],
    ['refused token', new Error('UnauthorizedError'), {}, { error: { name: 'UnauthorizedError', message: '', node: 'n1' } }],
  ])('%s', (_name, failure, options, expected) => {
    expect(kitFailureNotification('CommonApiFailed', failure, 'n1', options)).toEqual(expected);
  });
});
