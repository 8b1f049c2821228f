import { render } from '@testing-library/react';
import { lastStepMark, stepContentId } from './OperationDialog';
import { ProgressOutput } from './ProgressBox';

describe('progress box', () => {
  it('scrolls to the newest line whenever the output grows, and hides the trailers', () => {
    const scrolledTo: number[] = [];
    const scrollTop = Object.getOwnPropertyDescriptor(Element.prototype, 'scrollTop');
    const scrollHeight = Object.getOwnPropertyDescriptor(Element.prototype, 'scrollHeight');
    let height = 100;
    Object.defineProperty(Element.prototype, 'scrollHeight', { configurable: true, get: () => height });
    Object.defineProperty(Element.prototype, 'scrollTop', { configurable: true, get: () => 0, set: (value: number) => { scrolledTo.push(value); } });
    try {
      const { rerender, container } = render(<ProgressOutput output="one" />);
      height = 250;
      rerender(<ProgressOutput output={'one\ntwo\n##END#QV#STREAM##\nQvapi-Status-Code: 0'} />);
      expect(scrolledTo).toEqual([100, 250]);
      expect([...container.querySelectorAll('.progressLine')].map((line) => line.textContent)).toEqual(['one', 'two']);
    } finally {
      if (scrollTop) Object.defineProperty(Element.prototype, 'scrollTop', scrollTop);
      if (scrollHeight) Object.defineProperty(Element.prototype, 'scrollHeight', scrollHeight);
    }
  });
});

describe('operation dialog conventions', () => {
  it('names step content by prefix, step number and key', () => {
    expect(stepContentId('InService', 2, 'EXECUTE')).toBe('InService_3_DialogEXECUTEContent');
  });

  it.each([
    ['SUCCESS', false, 'completed'],
    ['FAILED', false, 'failed'],
    ['SUCCESS', true, undefined],
    ['INPROGRESS', false, undefined],
    [undefined, false, undefined],
  ] as const)('marks the last step for %s (busy %s) as %s', (status, busy, mark) => {
    expect(lastStepMark(status, busy)).toBe(mark);
  });
});
