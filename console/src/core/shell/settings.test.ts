import { createAppStore } from '../store/store';
import { availableThemes } from './themes/customThemes';
import { themeInForce } from './themes/themes';
import {
  fetchAutoRefresh, fetchAutoRefreshInterval, fetchCurrentTheme, parseAutoRefresh, parseAutoRefreshInterval,
  parseCustomThemes, saveAutoRefreshInterval, saveCurrentTheme,
} from './uiThunks';

beforeEach(() => localStorage.clear());

describe('stored settings', () => {
  it.each([
    [null, false], ['false', false], ['true', true],
  ])('autoRefresh %j reads as %s', (text, on) => {
    expect(parseAutoRefresh(text)).toBe(on);
  });

  it('refuses a corrupt autoRefresh and leaves the switch off', async () => {
    expect(() => parseAutoRefresh('yes')).toThrow('invalid autoRefresh in local storage: yes');
    localStorage.setItem('autoRefresh', 'yes');
    const store = createAppStore();
    const outcome = await store.dispatch(fetchAutoRefresh());
    expect(outcome.type).toBe('ui/fetchAutoRefresh/rejected');
    expect(store.getState().ui.autoRefresh).toBe(false);
  });

  it.each([
    [null, 15], ['45', 45], ['120', 120], ['abc', 15], ['0', 15], ['2.5', 15],
  ])('interval %j reads as %d', (text, seconds) => {
    expect(parseAutoRefreshInterval(text)).toBe(seconds);
  });

  it('keeps a chosen interval across a reload', async () => {
    await createAppStore().dispatch(saveAutoRefreshInterval(45));
    const reloaded = createAppStore();
    await reloaded.dispatch(fetchAutoRefreshInterval());
    expect(reloaded.getState().ui.autoRefreshInterval).toBe(45);
  });
});

describe('themes', () => {
  it('keeps "dark" across a reload and falls back to "light" for a vanished name', async () => {
    await createAppStore().dispatch(saveCurrentTheme('dark'));
    const reloaded = createAppStore();
    await reloaded.dispatch(fetchCurrentTheme());
    const themes = availableThemes({});
    expect(themeInForce(reloaded.getState().ui.currentThemeName, themes)).toBe('dark');
    localStorage.setItem('currentThemeName', 'sepia');
    await reloaded.dispatch(fetchCurrentTheme());
    expect(themeInForce(reloaded.getState().ui.currentThemeName, themes)).toBe('light');
  });

  it('refuses to choose a theme that does not exist', async () => {
    const store = createAppStore();
    const outcome = await store.dispatch(saveCurrentTheme('sepia'));
    expect(outcome).toMatchObject({ type: 'ui/saveCurrentTheme/rejected', error: { message: 'theme not found: sepia' } });
    expect(localStorage.getItem('currentThemeName')).toBeNull();
  });

  it('offers custom themes from storage beside the built-in ones', () => {
    const custom = parseCustomThemes(JSON.stringify({ ocean: { primary: '#006699', resourceColor: { active: '#00ff00' } }, broken: 7 }));
    expect(Object.keys(custom)).toEqual(['ocean']);
    const themes = availableThemes(custom);
    expect(Object.keys(themes)).toEqual(['light', 'dark', 'tritanopia', 'protanopiaDeuteranopia', 'ocean']);
    expect(themes.ocean.palette.primary.main).toBe('#006699');
    expect(themes.ocean.console.resourceColor.active).toBe('#00ff00');
    expect(parseCustomThemes('not json')).toEqual({});
  });

  it('leaves out a custom theme whose colour cannot be read, with an error naming it, and keeps the others', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const themes = availableThemes({ sepia: { primary: 'brownish' }, ocean: { primary: '#006699' } });
    expect(Object.keys(themes)).toEqual(['light', 'dark', 'tritanopia', 'protanopiaDeuteranopia', 'ocean']);
    expect(error).toHaveBeenCalledWith(expect.stringMatching(/^custom theme "sepia" left out: .*brownish/));
    expect(themeInForce('sepia', themes)).toBe('light');
    error.mockRestore();
  });

  it('uses the given colours for the built-in themes', () => {
    const themes = availableThemes({});
    expect(themes.dark.palette.mode).toBe('dark');
    expect(themes.dark.palette.background.default).toBe('#292929');
    expect(themes.tritanopia.palette.primary.main).toBe('#2AC8D8');
    expect(themes.protanopiaDeuteranopia.palette.error.main).toBe('#C7B214');
    expect(themes.light.console.tableBorder).toBe('1px solid #E0E0E0');
  });
});
