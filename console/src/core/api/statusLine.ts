// Success of a streamed operation is read only from its "Qvapi-Status-Code:" trailer line.

export type OperationStatus = 'INPROGRESS' | 'SUCCESS' | 'FAILED';

const STATUS_LINE = 'Qvapi-Status-Code:';

export function statusLineStatus(text: string | undefined): 'SUCCESS' | 'FAILED' {
  if (!text) return 'FAILED';
  const at = text.indexOf(STATUS_LINE);
  if (at < 0) return 'FAILED';
  // Only blanks may stand between the colon and the code: a code on a later line is no code.
  const rest = text.slice(at + STATUS_LINE.length).replace(/^[ \t]+/, '');
  return rest.startsWith('0') ? 'SUCCESS' : 'FAILED';
}
