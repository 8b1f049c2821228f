import { filterLog, logFileName } from './logText';

describe('filterLog', () => {
  it.each([
    ['plain line feeds', 'a one\nb two\nA three\n', '', 'a one\r\nb two\r\nA three'],
    ['Windows line ends', 'a one\r\nb two\r\nA three\r\n', '', 'a one\r\nb two\r\nA three'],
    ['case-sensitive filter', 'a one\nb two\nA three\n', 'a', 'a one'],
    ['filter matching nothing', 'a one\nb two\n', 'zzz', ''],
    ['empty log', '', '', ''],
    ['inner empty lines kept', 'x\n\ny\n', '', 'x\r\n\r\ny'],
  ])('%s', (_, log, filter, expected) => {
    expect(filterLog(log, filter)).toBe(expected);
  });
});

describe('logFileName', () => {
  it('names the server and the local time in fixed widths', () => {
    expect(logFileName('node1', new Date(2026, 0, 5, 3, 4, 9))).toBe('node1_20260105030409.log');
    expect(logFileName('db.example', new Date(2026, 11, 31, 23, 59, 58))).toBe('db.example_20261231235958.log');
  });
});
