// Measures the grid on a large generated cluster: first render after sign-in, the scripting cost
// of a refresh that changes nothing, and the longest task while scrolling.
import { fillSignInForm, launchBrowser, startCluster } from '../../console/e2e/harness.mjs';

const [nodes, hierarchies, depth] = process.argv.slice(2).map(Number);
const cluster = await startCluster({ generate: { nodes, hierarchies, depth } });
const browser = await launchBrowser();
try {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  const page = await context.newPage();
  await fillSignInForm(page, cluster.consoleUrl, 'admin', 'admin');
  const start = Date.now();
  await page.locator('#signInButton').click();
  await page.waitForURL(/#\/resource\/tree$/, { timeout: 60000 });
  const landed = Date.now();
  // First render: the grid draws only the rows near the view, so "every hierarchy is there" means
  // rows drawn and a table body tall enough for all rows (about 38 px a row), every column present.
  await page.waitForFunction(
    ([rowCount, servers]) => {
      const body = document.querySelector('#resourceTree tbody');
      return document.querySelectorAll('.firstCell').length > 0
        && body && body.getBoundingClientRect().height >= rowCount * 38
        && document.querySelectorAll('.serverHeader').length === servers
        && !document.querySelector('#signingInNotification');
    },
    [hierarchies * depth, nodes],
    { timeout: 120000, polling: 100 },
  );
  const rendered = Date.now();
  const rows = await page.locator('.firstCell').count();
  console.log(`grid of ${nodes} servers, ${hierarchies} hierarchies of depth ${depth} (${rows} rows drawn of ${hierarchies * depth})`);
  console.log(`  sign-in click to landing: ${landed - start} ms; to the full grid: ${rendered - start} ms (first render ${rendered - landed} ms after landing; goal under 1000)`);

  // A refresh that changes nothing: scripting time of the page while it runs.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const scriptTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ScriptDuration').value;
  const refreshes = [];
  for (let i = 0; i < 3; i++) {
    await page.waitForTimeout(1000);
    const before = await scriptTime();
    await page.locator('#refreshButton').click();
    await page.locator('#loadingProgress').waitFor({ state: 'attached', timeout: 10000 }).catch(() => {});
    await page.locator('#loadingProgress').waitFor({ state: 'detached', timeout: 60000 });
    await page.waitForTimeout(500);
    refreshes.push(Math.round((await scriptTime() - before) * 1000));
  }

  // Scrolling: the longest task while the page scrolls from top to bottom.
  const longest = await page.evaluate(async () => {
    const tasks = [];
    const observer = new PerformanceObserver((list) => tasks.push(...list.getEntries().map((e) => e.duration)));
    observer.observe({ type: 'longtask', buffered: false });
    // The grid scrolls inside its own container.
    const grid = document.querySelector('#resourceTree');
    const step = grid.clientHeight / 2;
    for (let y = 0; y < grid.scrollHeight; y += step) {
      grid.scrollTop = y;
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 16)));
    }
    observer.disconnect();
    return { max: Math.round(Math.max(0, ...tasks)), count: tasks.length };
  });

  console.log(`  unchanged refresh, scripting: ${refreshes.join(', ')} ms (goal under 50)`);
  console.log(`  scrolling: longest task ${longest.max} ms, ${longest.count} tasks over 50 ms (goal: none over 200)`);
} finally {
  await browser.close();
  await cluster.stop();
}
