// The one cancellation signal shared by every request.

let controller = new AbortController();

export function sharedSignal(): AbortSignal {
  return controller.signal;
}

/** Cancels every request in flight that uses the shared signal. */
export function abortAllRequests(): void {
  controller.abort();
}

/** Replaces the signal with a fresh one so that later requests run normally. */
export function resetCancellation(): void {
  controller = new AbortController();
}
