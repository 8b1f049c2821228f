// Dialogs of these pages close only by their buttons and close mark, never by a backdrop click.

/** Wraps a close handler so that the dialog's backdrop and escape-key reasons are ignored. */
export function closeByButtonsOnly(close: () => void): (...args: unknown[]) => void {
  return (...args) => {
    const reason = args[1];
    if (reason === 'backdropClick' || reason === 'escapeKeyDown') return;
    close();
  };
}
