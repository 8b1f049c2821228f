// Relays the text of a streamed answer received so far to the caller's handler.
import type { AxiosProgressEvent } from 'axios';
import type { ProgressHandler } from './types';

export function streamedProgress(handler: ProgressHandler | undefined) {
  if (!handler) return undefined;
  return (event: AxiosProgressEvent) => {
    const target = (event.event as { target?: { responseText?: string } } | undefined)?.target;
    // An event before the first byte carries no text; it must not blank the caller's output.
    const text = target?.responseText;
    if (typeof text === 'string' && text !== '') handler(text);
  };
}

/** Request options shared by streamed operations. */
export function streamedRequest(handler: ProgressHandler | undefined) {
  return { responseType: 'text' as const, onDownloadProgress: streamedProgress(handler) };
}
