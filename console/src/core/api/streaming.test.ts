import type { AxiosProgressEvent } from 'axios';
import { statusLineStatus } from './statusLine';
import { streamedProgress } from './streaming';

describe('streamed progress', () => {
  it('hands over the whole text received so far at every event', () => {
    const seen: string[] = [];
    const handler = streamedProgress((text) => seen.push(text))!;
    const event = (text: string) => ({ event: { target: { responseText: text } } }) as unknown as AxiosProgressEvent;
    handler(event('BEGIN\n'));
    handler(event('BEGIN\nline 1\n'));
    expect(seen).toEqual(['BEGIN\n', 'BEGIN\nline 1\n']);
  });

  it('stores no empty text, e.g. of an event before the first byte', () => {
    const seen: string[] = [];
    const handler = streamedProgress((text) => seen.push(text))!;
    handler({ event: { target: { responseText: '' } } } as unknown as AxiosProgressEvent);
    handler({ event: { target: { responseText: 'BEGIN\n' } } } as unknown as AxiosProgressEvent);
    expect(seen).toEqual(['BEGIN\n']);
  });
});

describe('status line', () => {
  it.each([
    ['END\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n', 'SUCCESS'],
    ['Qvapi-Status-Code:   0', 'SUCCESS'],
    ['Qvapi-Status-Code:0', 'SUCCESS'],
    ['Qvapi-Status-Code: 1\nQvapi-Status-Message: failed', 'FAILED'],
    ['Qvapi-Status-Code: ', 'FAILED'],
    ['Qvapi-Status-Code:\n0', 'FAILED'],
    ['Qvapi-Status-Code: \r\n0\n', 'FAILED'],
    ['Qvapi-Status-Code:\t0', 'SUCCESS'],
    ['no status line at all', 'FAILED'],
    ['', 'FAILED'],
  ])('%j is %s', (text, status) => {
    expect(statusLineStatus(text)).toBe(status);
  });
});
