// How one error notification is laid out: the server and the text of its key, then the
// node's message line by line, the first prefixed "[response]: ".
import type { ErrorNotification } from '../../api/errors';

export interface ErrorLines {
  heading: string;
  details: string[];
}

export function errorLines(error: ErrorNotification, text: (key: string) => string): ErrorLines {
  const details = error.message ? error.message.split('\n') : [];
  if (details.length > 0) details[0] = `[response]: ${details[0]}`;
  return { heading: `[${error.node}]: ${text(error.name)}`, details };
}
