// The log text as lines: filtering, and the file name under which the shown lines are saved.

/** The lines that contain the filter (case-sensitive; all when it is empty), joined with CR LF. */
export function filterLog(log: string, filter: string): string {
  const lines = log.split(/\r?\n/);
  if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  const kept = filter === '' ? lines : lines.filter((line) => line.includes(filter));
  return kept.join('\r\n');
}

const two = (value: number) => String(value).padStart(2, '0');

/** "{server}_{yyyyMMddHHmmss}.log" in local time. */
export function logFileName(server: string, now: Date): string {
  const stamp = `${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}`
    + `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}`;
  return `${server}_${stamp}.log`;
}

export const LINE_COUNTS = [10, 50, 100, 500, 1000];
export const FONT_SIZES = [10, 11, 12, 14, 16, 18, 20, 22, 24];
export const DEFAULT_LINE_COUNT = 10;
export const DEFAULT_FONT_SIZE = 14;
