// Applies the chosen colour theme; reads the stored choice and custom themes at once.
import CssBaseline from '@mui/material/CssBaseline';
import { ThemeProvider } from '@mui/material/styles';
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
