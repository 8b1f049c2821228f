// Measures the grid on a large generated cluster: first render after sign-in, the scripting cost
// of a refresh that changes nothing, and the longest task while scrolling. The first render is
// timed in the page, from the route change to the first frame that shows the whole grid.
import { writeFileSync } from 'node:fs';
import { fillSignInForm, launchBrowser, startCluster } from '../../console/e2e/harness.mjs';

/** Counts the page's requests to the nodes; quiet() waits until none ran for a second. */
function watchConsoleRequests(page) {
  let running = 0;
  let lastChange = Date.now();
  const isNodeCall = (request) => request.url().includes('/qvapi/');
  page.on('request', (request) => { if (isNodeCall(request)) { running += 1; lastChange = Date.now(); } });
  const finished = (request) => { if (isNodeCall(request)) { running -= 1; lastChange = Date.now(); } };
  page.on('requestfinished', finished);
  page.on('requestfailed', finished);
  return {
    async quiet() {
      await new Promise((resolve) => setTimeout(resolve, 200));
      while (running > 0 || Date.now() - lastChange < 1000) await new Promise((resolve) => setTimeout(resolve, 50));
    },
  };
}

const [nodes, hierarchies, depth, completeGoal] = process.argv.slice(2).map(Number);
const cluster = await startCluster({ generate: { nodes, hierarchies, depth } });
const browser = await launchBrowser();
try {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  const page = await context.newPage();
  const network = watchConsoleRequests(page);
  // In the page: when the route became the tree, the first frame that shows the whole grid, and
  // the first frame in which no drawn cell waits for its server's answer any more.
  await page.addInitScript(([rowCount, servers]) => {
    const marks = { tasks: [] };
    window.__treeMarks = marks;
    // The sign-in click: long tasks count from here until the page settles.
    document.addEventListener('click', (event) => {
      if (marks.clicked === undefined && event.target instanceof Element && event.target.closest('#signInButton')) marks.clicked = performance.now();
    }, { capture: true });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (marks.clicked !== undefined && entry.startTime >= marks.clicked) marks.tasks.push({ start: entry.startTime, duration: entry.duration });
      }
    }).observe({ type: 'longtask' });
    for (const method of ['pushState', 'replaceState']) {
      const original = history[method].bind(history);
      history[method] = (...args) => {
        if (String(args[2] ?? '').endsWith('#/resource/tree') && marks.landed === undefined) marks.landed = performance.now();
        return original(...args);
      };
    }
    const watch = () => {
      const body = document.querySelector('#resourceTree tbody');
      if (marks.landed !== undefined && body) {
        if (marks.grid === undefined && document.querySelectorAll('.firstCell').length > 0
          && body.getBoundingClientRect().height >= rowCount * 38
          && document.querySelectorAll('.serverHeader').length === servers) marks.grid = performance.now();
        if (marks.grid !== undefined && !document.querySelector('td.resourceCell[data-state="UNKNOWN"]')) marks.states = performance.now();
      }
      if (marks.states === undefined) requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  }, [hierarchies * depth, nodes]);
  await fillSignInForm(page, cluster.consoleUrl, 'admin', 'admin');
  // QV_BENCH_PROFILE=FILE: a CPU profile of the page from the click until it settles.
  const profileFile = process.env.QV_BENCH_PROFILE;
  const profiler = profileFile ? await context.newCDPSession(page) : undefined;
  if (profiler) {
    await profiler.send('Profiler.enable');
    await profiler.send('Profiler.setSamplingInterval', { interval: 200 });
    await profiler.send('Profiler.start');
  }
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
  const marks = await page.evaluate(() => window.__treeMarks);
  console.log(`  sign-in click to landing: ${landed - start} ms; to the full grid: ${rendered - start} ms`);
  console.log(`  first render after landing: ${Math.round(marks.grid - marks.landed)} ms in the page (goal under 1000); `
    + `${rendered - landed} ms as the test harness sees it (its polls wait behind the page's later tasks)`);

  // Everything the sign-in started has arrived before the page counts as settled.
  await network.quiet();
  const settled = Date.now();
  if (profiler) {
    const { profile } = await profiler.send('Profiler.stop');
    writeFileSync(profileFile, JSON.stringify(profile));
    console.log(`  profile written to ${profileFile}`);
  }
  // Long tasks from the click until now (settled), and those before the picture was complete.
  const filling = await page.evaluate(() => {
    const { clicked, landed, states, tasks } = window.__treeMarks;
    return { states: states - landed, all: tasks.filter((t) => t.start >= clicked), filling: tasks.filter((t) => t.start < states) };
  });
  const longestOf = (tasks) => Math.round(Math.max(0, ...tasks.map((t) => t.duration)));
  console.log(`  every drawn cell in its server's state ${Math.round(filling.states)} ms after landing (goal under ${completeGoal}); `
    + `until then ${filling.filling.length} tasks over 50 ms, the longest ${longestOf(filling.filling)} ms`);
  console.log(`  settled (no request for 1 s) ${settled - start - 1000} ms after the click; from the click until then `
    + `${filling.all.length} tasks over 50 ms, the longest ${longestOf(filling.all)} ms (goal: none over 200)`);

  // A refresh that changes nothing: scripting time of the page while it runs. The end is seen
  // from the network, not by polling the page, so that the measurement adds no script of its own.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const scriptTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ScriptDuration').value;
  const refreshes = [];
  for (let i = 0; i < 5; i++) {
    // The page first settles for a while (as between two refreshes of the auto-refresh timer).
    await page.waitForTimeout(3000);
    const before = await scriptTime();
    await page.locator('#refreshButton').dispatchEvent('click');
    await network.quiet();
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

  const median = [...refreshes].sort((a, b) => a - b)[Math.floor(refreshes.length / 2)];
  console.log(`  unchanged refresh, scripting: ${refreshes.join(', ')} ms, median ${median} (goal under 50)`);
  console.log(`  scrolling: longest task ${longest.max} ms, ${longest.count} tasks over 50 ms (goal: none over 200)`);
} finally {
  await browser.close();
  await cluster.stop();
}
