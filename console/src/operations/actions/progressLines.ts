// Cuts streamed operation output into display lines. The end marker and every "Qvapi-" trailer
// (to the end of its line) are dropped; a dropped part leaves an empty, zero-height line.

export const END_MARKER = '##END#QV#STREAM##';
const TRAILER_PREFIX = 'Qvapi-';

export interface ProgressLine {
  text: string;
  /** A dropped part (end marker or trailer): rendered without height. */
  hidden: boolean;
}

function droppedPartsOf(line: string): ProgressLine[] {
  const parts: ProgressLine[] = [];
  line.split(END_MARKER).forEach((piece, index) => {
    if (index > 0) parts.push({ text: '', hidden: true });
    const at = piece.indexOf(TRAILER_PREFIX);
    const kept = at < 0 ? piece : piece.slice(0, at);
    // Text before a dropped part stays; an empty remainder is dropped with it.
    if (kept) parts.push({ text: kept, hidden: false });
    else if (at >= 0 || index === 0) parts.push({ text: '', hidden: true });
    if (at >= 0 && kept) parts.push({ text: '', hidden: true });
  });
  return parts;
}

export function progressLines(output: string | undefined): ProgressLine[] {
  if (!output) return [];
  return output.split(/\r?\n/).flatMap((line) =>
    line.includes(END_MARKER) || line.includes(TRAILER_PREFIX) ? droppedPartsOf(line) : [{ text: line, hidden: false }]);
}
