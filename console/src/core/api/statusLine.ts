// Success of a streamed operation is read only from its "Qvapi-Status-Code:" trailer line.

export type OperationStatus = 'INPROGRESS' | 'SUCCESS' | 'FAILED';

const STATUS_LINE = 'Qvapi-Status-Code:';

export function statusLineStatus(text: string | undefined): 'SUCCESS' | 'FAILED' {
  if (!text) return 'FAILED';
  const at = text.indexOf(STATUS_LINE);
  if (at < 0) return 'FAILED';
  const rest = text.slice(at + STATUS_LINE.length).trimStart();
  return rest.startsWith('0') ? 'SUCCESS' : 'FAILED';
}
