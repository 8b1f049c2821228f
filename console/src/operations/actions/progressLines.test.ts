import { progressLines } from './progressLines';

const visible = (output: string) => progressLines(output).filter((line) => !line.hidden).map((line) => line.text);

describe('progressLines', () => {
  it.each([
    ['plain lines', 'one\ntwo\n', ['one', 'two', '']],
    ['carriage returns before line feeds', 'one\r\ntwo', ['one', 'two']],
    ['end marker and trailers dropped', 'a\n##END#QV#STREAM##\nQvapi-Status-Code: 0\nQvapi-Resource-Created: x\n', ['a', '']],
    ['end marker glued to the last line', 'done##END#QV#STREAM##Qvapi-Status-Code: 0', ['done']],
    ['text before a trailer on the same line', 'tail Qvapi-Status-Code: 1', ['tail ']],
  ])('%s', (_name, output, expected) => {
    expect(visible(output)).toEqual(expected);
  });

  it('never shows the marker or a trailer', () => {
    const shown = visible('x\n##END#QV#STREAM##\nQvapi-Status-Code: 0\nQvapi-Resources-To-Extend: a,b').join('\n');
    expect(shown).not.toContain('##END#QV#STREAM##');
    expect(shown).not.toContain('Qvapi-');
  });

  it('has no lines for empty output', () => {
    expect(progressLines('')).toEqual([]);
    expect(progressLines(undefined)).toEqual([]);
  });
});
