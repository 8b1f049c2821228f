// jsdom has no CSS.escape, which the draggable dialog frame uses for its handle selector.
const globalWithCss = globalThis as { CSS?: { escape?: (value: string) => string } };
if (!globalWithCss.CSS?.escape) {
  globalWithCss.CSS = { ...globalWithCss.CSS, escape: (value: string) => value.replace(/[^a-zA-Z0-9_-]/g, (c) => `\\${c}`) };
}
export {};
