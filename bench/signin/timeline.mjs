// The requests of one sign-in (the page's and its workers'), each with its start and end after
// the click, to see which calls wait on which.

/** Starts recording the context's requests; `finished()` yields them once all have ended. */
export function recordRequests(context) {
  const pending = [];
  const record = (request, failed) => pending.push((async () => {
    const response = failed ? undefined : await request.response().catch(() => undefined);
    return { request, status: failed ? request.failure()?.errorText : response?.status(), timing: request.timing() };
  })());
  context.on('requestfinished', (request) => record(request, false));
  context.on('requestfailed', (request) => record(request, true));
  return { finished: () => Promise.all(pending) };
}

/** One line per API call after `clickAt` (epoch ms): start, end, duration, status, method, path. */
export function printTimeline(entries, clickAt, landedMs, settledMs) {
  const rows = entries
    .filter(({ request }) => request.url().includes('/qvapi/'))
    .map(({ request, status, timing }) => {
      const start = timing.startTime - clickAt;
      const end = timing.responseEnd >= 0 ? start + timing.responseEnd : NaN;
      const path = new URL(request.url()).pathname.replace(/^\/qvapi\//, '');
      // Until the request left: waiting for one of the browser's connections to the console.
      const queued = timing.requestStart >= 0 ? timing.requestStart : NaN;
      return { start, end, queued, status, line: `${request.method().padEnd(5)} ${path}${new URL(request.url()).search}` };
    })
    .sort((a, b) => a.start - b.start);
  const ms = (value) => (Number.isFinite(value) ? value.toFixed(0) : '-').padStart(6);
  console.log(`  requests after the click (landed ${landedMs} ms, settled ${settledMs} ms): start end took queued status call`);
  for (const row of rows) console.log(`  ${ms(row.start)} ${ms(row.end)} ${ms(row.end - row.start)} ${ms(row.queued)} ${String(row.status).padStart(3)} ${row.line}`);
}
