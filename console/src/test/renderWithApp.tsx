// Renders a component inside the console's providers (store, English catalog, theme, router).
import { ThemeProvider } from '@mui/material/styles';
import { render } from '@testing-library/react';
import type { ReactElement } from 'react';
import { Provider } from 'react-redux';
import { MemoryRouter } from 'react-router-dom';
import { I18nProvider } from '../core/i18n/I18nProvider';
import { builtInThemes } from '../core/shell/themes/themes';
import { createAppStore } from '../core/store/store';

export function renderWithApp(element: ReactElement, store = createAppStore(), route = '/') {
  const view = render(
    <Provider store={store}>
      <I18nProvider languageTag="en-US">
        <ThemeProvider theme={builtInThemes.light}>
          <MemoryRouter initialEntries={[route]}>{element}</MemoryRouter>
        </ThemeProvider>
      </I18nProvider>
    </Provider>,
  );
  return { store, ...view };
}
