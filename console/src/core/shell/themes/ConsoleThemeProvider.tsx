// Applies the chosen colour theme; reads the stored choice and custom themes at once.
import CssBaseline from '@mui/material/CssBaseline';
// The console's themes use no CSS variables, so the plain provider does (MUI's own would bring its
// CSS-variables provider into the sign-in page's script without using it).
import ThemeProvider from '@mui/system/ThemeProvider';
import { useEffect, useMemo, type ReactNode } from 'react';
import { StateIconStyles } from '../../icons/StateIcon';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { fetchCurrentTheme, fetchCustomThemes } from '../uiThunks';
import { availableThemes, themeInForce } from './themes';

export function ConsoleThemeProvider({ children }: { children: ReactNode }) {
  const dispatch = useAppDispatch();
  const currentThemeName = useAppSelector((state) => state.ui.currentThemeName);
  const customThemes = useAppSelector((state) => state.ui.customThemes);

  useEffect(() => {
    void dispatch(fetchCustomThemes());
    void dispatch(fetchCurrentTheme());
  }, [dispatch]);

  const themes = useMemo(() => availableThemes(customThemes), [customThemes]);
  const theme = themes[themeInForce(currentThemeName, themes)];
  return (
    <ThemeProvider theme={theme}>
      <CssBaseline />
      <StateIconStyles />
      {children}
    </ThemeProvider>
  );
}
