// Language, theme and the offline banner of the console's frame.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

const languages = [
  { locale: 'ja-JP', title: 'Quorvane にサインイン', button: 'サインイン' },
  { locale: 'de-AT', title: 'Bei Quorvane anmelden', button: 'Anmelden' },
  { locale: 'ko', title: 'Quorvane에 로그인', button: '로그인' },
  { locale: 'fr-FR', title: 'Sign in to Quorvane', button: 'Sign in' },
];

for (const { locale, title, button } of languages) {
  test(`a browser in ${locale} shows its catalog`, async (t) => {
    await story(t, env.browser, { locale }, async (page) => {
      await page.goto(env.cluster.consoleUrl);
      await expectText(page, '#signInTitle', title);
      await expectText(page, '#signInButtonText', button);
    });
  });
}

test('the dark theme survives a reload', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin', { keep: true });
    const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    const light = await background();
    await page.locator('#settingsButton').click();
    await page.locator('#theme-dark').check();
    assert.equal(await background(), 'rgb(41, 41, 41)');
    assert.notEqual(light, 'rgb(41, 41, 41)');

    await page.reload();
    await page.waitForURL(/#\/resource\/tree$/);
    await page.locator('#headerBar').waitFor();
    assert.equal(await background(), 'rgb(41, 41, 41)');
    assert.equal(await page.evaluate(() => localStorage.getItem('currentThemeName')), 'dark');
  });
});

test('going offline shows the banner until the network is back', async (t) => {
  await story(t, env.browser, {}, async (page, context) => {
    await signIn(page, env.cluster.consoleUrl, 'operator', 'operator');
    await context.setOffline(true);
    await expectText(page, '#offlineNotification', 'Your network is unavailable. Please check your internet connection.');
    await context.setOffline(false);
    await page.locator('#offlineNotification').waitFor({ state: 'detached' });
  });
});

test('each theme draws the grid border and background and the dialog body in its own colours', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator('.treeRow').first().waitFor();
    const grid = () => page.locator('#resourceTree').evaluate((element) => {
      const style = getComputedStyle(element);
      return { border: `${style.borderTopWidth} ${style.borderTopStyle} ${style.borderTopColor}`, background: style.backgroundColor };
    });
    const dialogBody = async () => {
      await page.locator('#helpButton').click();
      await page.locator('#versionInfoMenuItem').click();
      const colour = await page.locator('#aboutDialog').evaluate((element) => getComputedStyle(element.closest('.MuiDialog-paper')).backgroundColor);
      await page.keyboard.press('Escape');
      await page.locator('#aboutDialog').waitFor({ state: 'detached' });
      return colour;
    };

    assert.deepEqual(await grid(), { border: '1px solid rgb(224, 224, 224)', background: 'rgb(245, 245, 245)' });
    assert.equal(await dialogBody(), 'rgb(255, 255, 255)');

    await page.locator('#settingsButton').click();
    await page.locator('#theme-dark').check();
    await page.keyboard.press('Escape');
    assert.deepEqual(await grid(), { border: '1px solid rgb(136, 136, 136)', background: 'rgb(18, 18, 18)' });
    assert.equal(await dialogBody(), 'rgb(75, 75, 75)');
  });
});

test('on a narrow window the page stays announced until the navigation drawer is opened', async (t) => {
  await story(t, env.browser, { viewport: { width: 800, height: 900 } }, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator('.treeRow').first().waitFor();
    const rootHidden = () => page.locator('#root').getAttribute('aria-hidden');
    assert.equal(await rootHidden(), null);

    await page.locator('#navigationMenuButton').click();
    await page.locator('#sideNavigation').waitFor({ state: 'visible' });
    assert.equal(await rootHidden(), 'true');
    await page.keyboard.press('Escape');
    await page.locator('#sideNavigation').waitFor({ state: 'hidden' });
    await page.waitForFunction(() => document.getElementById('root').getAttribute('aria-hidden') === null);
  });
});
