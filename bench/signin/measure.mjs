// Signs in once to a generated cluster and reports how long until every server is signed in.
//   QV_BENCH_PROFILE=FILE    a CPU profile of the page from the click until it settles (last round)
//   QV_BENCH_TIMELINE=1      every request of the last round: start and end after the click
import { writeFileSync } from 'node:fs';
import { fillSignInForm, launchBrowser, startCluster } from '../../console/e2e/harness.mjs';
import { printTimeline, recordRequests } from './timeline.mjs';

const nodes = Number(process.argv[2] ?? 16);
// The goal for the click-to-landing time grows with the cluster.
const goalMs = nodes <= 16 ? 1500 : 3000;
const rounds = 5;
const profileFile = process.env.QV_BENCH_PROFILE;
const timeline = Boolean(process.env.QV_BENCH_TIMELINE);
const cluster = await startCluster({ generate: { nodes, hierarchies: 100, depth: 2 } });
const browser = await launchBrowser();
const times = [];
const settled = [];

/** Which servers failed and what the notifications say, for the error of a failed round. */
async function failedServers(page) {
  return page.evaluate(() => {
    const alerts = [...document.querySelectorAll('[role="alert"]')].map((alert) => alert.innerText.replace(/\s+/g, ' '));
    return alerts.join('\n') || document.body.innerText.slice(0, 1500);
  });
}

try {
  for (let round = 0; round < rounds; round++) {
    const last = round === rounds - 1;
    const context = await browser.newContext();
    const page = await context.newPage();
    await fillSignInForm(page, cluster.consoleUrl, 'admin', 'admin');
    const requests = last && timeline ? recordRequests(context) : undefined;
    const profiler = last && profileFile ? await context.newCDPSession(page) : undefined;
    if (profiler) {
      await profiler.send('Profiler.enable');
      await profiler.send('Profiler.setSamplingInterval', { interval: 200 });
      await profiler.send('Profiler.start');
    }
    const start = Date.now();
    await page.locator('#signInButton').click();
    // The sign-in page moves on once every discovered server has finished signing in.
    await page.waitForURL(/#\/resource\/tree$/, { timeout: 60000 });
    times.push(Date.now() - start);
    // Settled: the landing page has drawn the cluster and no server is signing in any more.
    await page.waitForFunction(() => !document.querySelector('#signingInNotification'), null, { timeout: 60000 });
    settled.push(Date.now() - start);
    if (profiler) {
      const { profile } = await profiler.send('Profiler.stop');
      writeFileSync(profileFile, JSON.stringify(profile));
      console.log(`  profile written to ${profileFile}`);
    }
    if (requests) printTimeline(await requests.finished(), start, times.at(-1), settled.at(-1));
    if (await page.locator('#signInStatusErrorMark').count()) {
      throw new Error(`a server failed to sign in (round ${round + 1}):\n${await failedServers(page)}\n${cluster.logs().slice(-3000)}`);
    }
    await context.close();
  }
} finally {
  await browser.close();
  await cluster.stop();
}
const summary = (list) => {
  list.sort((a, b) => a - b);
  return `min ${list[0]}, median ${list[Math.floor(list.length / 2)]}, max ${list[list.length - 1]}`;
};
console.log(`sign-in to ${nodes} servers, ms over ${rounds} rounds: ${summary(times)} (goal: under ${goalMs})`);
console.log(`until the landing page has settled, ms: ${summary(settled)}`);
