// The steps the kit stories share: the create and extend wizards walked through, and what the
// simulated nodes were asked. Every wait is for the state the next action needs.
import { expectText } from './harness.mjs';

const byId = (id) => `[id="${id}"]`;

/** Waits until the button is there and enabled. */
export const buttonEnabled = (page, id) => page.waitForFunction((button) => {
  const element = document.getElementById(button);
  return element && !element.disabled;
}, id, { timeout: 30000 });

/** Clicks the button (a wizard's Next) once it is enabled; then waits for what it leads to. */
export async function next(page, id, leadsTo, timeout = 30000) {
  await buttonEnabled(page, id);
  await page.locator(byId(id)).click();
  if (leadsTo) await page.locator(leadsTo).first().waitFor({ timeout });
}

/** Chooses one entry of a list and waits until the list shows it. A list redrawn under the click
 *  (a refresh on a busy machine) may stay open, or close without taking the choice: the choice is
 *  then made again. A list whose shown text differs from its entries' names is left as chosen. */
export async function choose(page, select, option) {
  const field = page.locator(select);
  for (let attempt = 1; ; attempt += 1) {
    await field.click();
    await page.getByRole('option', { name: option, exact: true }).click();
    try {
      await page.getByRole('listbox').waitFor({ state: 'hidden', timeout: 5000 });
    } catch (error) {
      if (attempt === 3) throw error;
      await page.keyboard.press('Escape');
      continue;
    }
    const taken = await page.waitForFunction(([s, o]) => document.querySelector(s)?.textContent?.includes(o), [select, option], { timeout: 5000 })
      .then(() => true, () => false);
    if (taken || attempt === 3) return;
  }
}

/** Opens the create wizard: from the server's header in the grid (that server comes chosen), or
 *  from the operations menu when no server is given. */
export async function openCreateWizard(page, header) {
  if (header) {
    await page.locator(`.serverHeader[data-server="${header}"]`).click({ button: 'right', timeout: 30000 });
    await page.locator('#CreateResourceMenuItem').click();
  } else {
    await page.locator('#operationMenuButton').click({ timeout: 30000 });
    await page.locator('#ResourceCreateMenuItem').click();
  }
  await page.locator('#CreateResource_1_DialogSELECTContent').waitFor({ timeout: 30000 });
}

/** On the wizard's first step: chooses the server (when given) and the kit, then goes on to the
 *  required step. */
export async function chooseServerAndKit(page, { server, kit }) {
  if (server) await choose(page, '#CreateResourceSelectServer', server);
  await page.locator('#CreateResourceSelectRecoveryKit').click();
  await page.locator(byId(`CreateResourceSelectRecoveryKit_${kit.replace(/\s+/g, '')}`)).click();
  await next(page, 'createNextButton', '#CreateResource_2_DialogREQUIREDContent');
}

/** Executes the create request and waits for its success. */
export async function executeCreate(page) {
  await page.locator('#createExecuteButton').click();
  await expectText(page, '#createResultSuccess', 'The resource hierarchy was created.', 60000);
}

/** Closes the create wizard from its result. */
export async function closeCreate(page) {
  await page.locator('#createCloseButton').click();
  await page.locator('#CreateResourceDialog').waitFor({ state: 'hidden' });
}

/** Extends the hierarchy just created, from the create wizard's result. */
export async function openExtendFromResult(page) {
  await page.locator('#createExtendButton').click();
  await page.locator('#ExtendResourceDialog').waitFor({ timeout: 30000 });
}

/** In the open extend wizard: chooses the target once the wizard allows it, passes the node's
 *  pre-extend checks and waits for the resource's form (`form`, a selector). */
export async function extendTo(page, target, form) {
  await page.locator('#ExtendResourceDialog').waitFor({ timeout: 30000 });
  await buttonEnabled(page, 'extendNextButton');
  await choose(page, '#extendTargetServer', target);
  await next(page, 'extendNextButton', '#extendPreExtendSuccess', 60000);
  await next(page, 'extendNextButton', form);
}

/** From the extend form to the end: Next once the form is valid, then Execute, then Close. The
 *  confirm step and the result are checked by `confirm` and `result`, when given. */
export async function finishExtend(page, { confirm, result } = {}) {
  await next(page, 'extendNextButton', '#extendConfirmStep');
  if (confirm) await confirm();
  await page.locator('#extendExecuteButton').click();
  await page.locator('#extendResultSuccess').waitFor({ timeout: 60000 });
  if (result) await result();
  await page.locator('#extendCloseButton').click();
  await page.locator('#ExtendResourceDialog').waitFor({ state: 'detached' });
}

/** The simulator's log of the requests its nodes answered, of one node and method when given. */
export function requestLog(cluster, { node, method } = {}) {
  const query = new URLSearchParams(Object.entries({ node, method }).filter(([, value]) => value));
  return cluster.control('GET', `/requests${query.size ? `?${query}` : ''}`);
}

/** The bodies of the node's logged requests of one method whose target holds the text. */
export async function requestBodies(cluster, method, node, target) {
  const log = await requestLog(cluster, { node, method });
  return log.filter((entry) => entry.target.includes(target)).map((entry) => JSON.parse(entry.body || '{}'));
}

/** A node's answer to a GET of its REST API, as text, asked through the console's proxy after
 *  signing in there as the administrator. */
export async function nodeGet(cluster, node, route) {
  const base = `${cluster.baseUrl}/qvapi/${node}`;
  const auth = await fetch(`${base}/auth`, {
    method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ username: 'admin', password: 'admin' }),
  });
  const token = auth.headers.get('authorization');
  return (await fetch(`${base}${route}`, { headers: { authorization: token } })).text();
}
