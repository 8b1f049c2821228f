// The application: store, catalog, theme and router around the routes.
import { Provider } from 'react-redux';
import { HashRouter } from 'react-router-dom';
import { CatalogFailureNotice } from '../i18n/CatalogFailureNotice';
import { I18nProvider } from '../i18n/I18nProvider';
import { ConsoleThemeProvider } from '../shell/themes/ConsoleThemeProvider';
import type { AppStore } from '../store/store';
import { AppRoutes } from './AppRoutes';
import { ProductInfoLoader } from './ProductInfoLoader';

export function App({ store }: { store: AppStore }) {
  return (
    <Provider store={store}>
      <I18nProvider>
        <ConsoleThemeProvider>
          <HashRouter>
            <ProductInfoLoader />
            <AppRoutes />
          </HashRouter>
          <CatalogFailureNotice />
        </ConsoleThemeProvider>
      </I18nProvider>
    </Provider>
  );
}
