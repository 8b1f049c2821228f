// Signs in once to a generated cluster and reports how long until every server is signed in.
import { fillSignInForm, launchBrowser, startCluster } from '../../console/e2e/harness.mjs';

const nodes = Number(process.argv[2] ?? 16);
// The goal for the click-to-landing time grows with the cluster.
const goalMs = nodes <= 16 ? 1500 : 3000;
const rounds = 5;
const cluster = await startCluster({ generate: { nodes, hierarchies: 100, depth: 2 } });
const browser = await launchBrowser();
const times = [];
const settled = [];
try {
  for (let round = 0; round < rounds; round++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await fillSignInForm(page, cluster.consoleUrl, 'admin', 'admin');
    const start = Date.now();
    await page.locator('#signInButton').click();
    // The sign-in page moves on once every discovered server has finished signing in.
    await page.waitForURL(/#\/resource\/tree$/, { timeout: 60000 });
    times.push(Date.now() - start);
    // Settled: the landing page has drawn the cluster and no server is signing in any more.
    await page.waitForFunction(() => !document.querySelector('#signingInNotification'), null, { timeout: 60000 });
    settled.push(Date.now() - start);
    if (await page.locator('#signInStatusErrorMark').count()) throw new Error('a server failed to sign in');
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
