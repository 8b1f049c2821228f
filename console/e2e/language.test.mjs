// The console follows the browser's language: a user whose browser switches to Japanese sees the
// console in Japanese on the next load, and in English again after switching back. Only the
// chosen language's catalog is fetched.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

/**
 * The browser's language (what navigator.language reports), switched for the page's next loads.
 * The override lasts as long as its DevTools session, so one session serves every switch.
 */
async function browserLanguage(context, page) {
  const cdp = await context.newCDPSession(page);
  const { userAgent } = await cdp.send('Browser.getVersion');
  return async (locale) => {
    await cdp.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: locale });
    await cdp.send('Emulation.setLocaleOverride', {});
    await cdp.send('Emulation.setLocaleOverride', { locale });
  };
}

/** The foreign catalogs the page fetched. */
function watchCatalogFetches(page) {
  const fetched = [];
  page.on('request', (request) => {
    const match = /\/assets\/(ja|de|ko)-[\w-]+\.js$/.exec(request.url());
    if (match) fetched.push(match[1]);
  });
  return fetched;
}

test('switching the browser to Japanese shows the console in Japanese, and back', async (t) => {
  await story(t, env.browser, {}, async (page, context) => {
    const fetched = watchCatalogFetches(page);
    const switchBrowserLanguage = await browserLanguage(context, page);
    await switchBrowserLanguage('en-US');
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin', { keep: true });
    await expectText(page, '#navResourceTree', 'Resource Tree');
    await expectText(page, '#ResourceHierarchiesTitle', 'Resource Hierarchies');
    assert.deepEqual(fetched, []);

    await switchBrowserLanguage('ja-JP');
    await page.reload();
    await page.waitForURL(/#\/resource\/tree$/);
    assert.equal(await page.evaluate(() => navigator.language), 'ja-JP');
    await expectText(page, '#navResourceTree', 'リソースツリー');
    await expectText(page, '#ResourceHierarchiesTitle', 'リソース階層');
    assert.deepEqual(fetched, ['ja']);

    await switchBrowserLanguage('en-US');
    await page.reload();
    await page.waitForURL(/#\/resource\/tree$/);
    await expectText(page, '#navResourceTree', 'Resource Tree');
    await expectText(page, '#ResourceHierarchiesTitle', 'Resource Hierarchies');
    assert.deepEqual(fetched, ['ja']);
  });
});

test('a Japanese catalog that cannot be fetched leaves the console in English and says so', async (t) => {
  await story(t, env.browser, { locale: 'ja-JP' }, async (page) => {
    await page.route(/\/assets\/ja-[\w-]+\.js$/, (route) => route.abort());
    await page.goto(env.cluster.consoleUrl);
    await expectText(page, '#signInTitle', 'Sign in to Quorvane');
    await expectText(page, '#catalogFailedNotification', 'The texts of your language could not be loaded.');
    await page.locator('#catalogFailedNotification button').click();
    await page.locator('#catalogFailedNotification').waitFor({ state: 'detached' });

    await page.locator('#username').fill('admin');
    await page.locator('#password').fill('admin');
    await page.locator('#signInButton').click();
    await page.waitForURL(/#\/resource\/tree$/, { timeout: 30000 });
    await expectText(page, '#ResourceHierarchiesTitle', 'Resource Hierarchies');
  });
});
