// Custom themes made from browser storage, beside the built-in ones. Loaded only when there are
// custom themes, so the first script carries none of their contrast arithmetic.
import { createTheme, type Theme } from '@mui/material/styles';
import { reachContrast, TEXT_CONTRAST } from './contrast';
import { MARK_PLACES, markColours } from './stateMarks';
import { builtInThemes, components, resourceColorsOf, type StateIconPlaces } from './themes';
import type { CustomThemeRecord, CustomThemes } from './themeTypes';

/**
 * The framework's default theme with the record's primary colour and resource colours. Its texts
 * and state marks get the contrast the built-in themes have, computed here: the primary colour as
 * text reaches 4.5:1 on the page, and each state colour 3:1 wherever its marks lie.
 */
export function customTheme(record: CustomThemeRecord): Theme {
  const palette = createTheme().palette;
  const page = palette.background.paper;
  const icons = {
    success: palette.success.main, warning: palette.warning.main, error: palette.error.main, info: palette.info.main,
    disabled: palette.action.disabled,
  };
  const disabledText = reachContrast(palette.text.disabled, [page], TEXT_CONTRAST);
  const theme = createTheme({
    components: components(reachContrast(record.primary, [page], TEXT_CONTRAST), disabledText),
    palette: { primary: { main: record.primary } },
    console: {
      navigationBackground: palette.grey[100],
      tableBackground: palette.grey[100],
      dialogHeader: palette.grey[100],
      dialogBody: page,
      tableBorder: `1px solid ${palette.grey[300]}`,
      logoLetters: 'dark',
      resourceColor: {
        ...resourceColorsOf({
          success: palette.success.main, secondary: palette.secondary.main, error: palette.error.main,
          warning: palette.warning.main, info: palette.info.main,
        }),
        ...(record.resourceColor ?? {}),
      },
      stateIcon: { page: icons, grid: icons, navigation: icons, tinted: icons },
      disabledText,
    },
  });
  // The backgrounds are known only once the theme is made.
  theme.console.stateIcon = Object.fromEntries(MARK_PLACES.map((place) => [place, markColours(theme, place)])) as unknown as StateIconPlaces;
  return theme;
}

/**
 * Every theme on offer: the built-in ones, then the custom ones under their names. A custom theme
 * whose colours cannot be read is left out with a console error (its stored record stays).
 */
export function availableThemes(custom: CustomThemes): Record<string, Theme> {
  const themes: Record<string, Theme> = { ...builtInThemes };
  for (const [name, record] of Object.entries(custom)) {
    if (name in themes) continue;
    try {
      themes[name] = customTheme(record);
    } catch (error) {
      console.error(`custom theme "${name}" left out: ${error instanceof Error ? error.message : String(error)}`);
    }
  }
  return themes;
}
