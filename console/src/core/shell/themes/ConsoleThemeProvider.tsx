// Applies the chosen colour theme; reads the stored choice and custom themes at once, and again
// when another tab of the console changes them. Custom themes are made by a module loaded only
// when there are some; until it has made them, a custom theme in force shows as "light", as any
// theme does before the stored choice is read (the page is never taken down meanwhile).
import CssBaseline from '@mui/material/CssBaseline';
// The console's themes use no CSS variables, so the plain provider does (MUI's own would bring its
// CSS-variables provider into the sign-in page's script without using it).
import ThemeProvider from '@mui/system/ThemeProvider';
import type { Theme } from '@mui/material/styles';
import { useEffect, useState, type ReactNode } from 'react';
import { StateIconStyles } from '../../icons/stateIconStyles';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { CURRENT_THEME_NAME, CUSTOM_THEMES } from '../../storage/keys';
import { fetchCurrentTheme, fetchCustomThemes } from '../uiThunks';
import { builtInThemes, themeInForce } from './themes';

export function ConsoleThemeProvider({ children }: { children: ReactNode }) {
  const dispatch = useAppDispatch();
  const currentThemeName = useAppSelector((state) => state.ui.currentThemeName);
  const customThemes = useAppSelector((state) => state.ui.customThemes);

  useEffect(() => {
    void dispatch(fetchCustomThemes());
    void dispatch(fetchCurrentTheme());
    const follow = (event: StorageEvent) => {
      if (event.key === null || event.key === CUSTOM_THEMES) void dispatch(fetchCustomThemes());
      if (event.key === null || event.key === CURRENT_THEME_NAME) void dispatch(fetchCurrentTheme());
    };
    window.addEventListener('storage', follow);
    return () => window.removeEventListener('storage', follow);
  }, [dispatch]);

  const [made, setMade] = useState<Record<string, Theme>>();
  const anyCustom = Object.keys(customThemes).length > 0;
  useEffect(() => {
    if (!anyCustom) return undefined;
    let current = true;
    import('./customThemes').then(({ availableThemes }) => {
      if (current) setMade(availableThemes(customThemes));
    }, (error: unknown) => console.error('custom themes could not be loaded:', error));
    return () => { current = false; };
  }, [anyCustom, customThemes]);

  const themes: Record<string, Theme> = anyCustom && made ? made : builtInThemes;
  const themeName = themeInForce(currentThemeName, themes);
  const theme = themes[themeName];
  // Tells which theme is drawn, for style sheets and tests that wait for a change of theme.
  useEffect(() => {
    document.documentElement.dataset.theme = themeName;
  }, [themeName]);
  return (
    <ThemeProvider theme={theme}>
      <CssBaseline />
      <StateIconStyles />
      {children}
    </ThemeProvider>
  );
}
