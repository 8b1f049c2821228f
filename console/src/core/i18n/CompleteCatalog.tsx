// Gives its content the complete catalog of the shown language. The signed-in frame sits in it:
// its code loads together with the whole English catalog, so its first draw already has every text
// even before the outer provider has caught up.
import type { ComponentType, ReactNode } from 'react';
import { IntlProvider, useIntl } from 'react-intl';
import { messagesFor } from './catalogLoader';
import { onIntlError, useShownLanguage } from './I18nProvider';

export function CompleteCatalog({ children }: { children: ReactNode }) {
  const { locale } = useIntl();
  const messages = messagesFor(useShownLanguage());
  return (
    <IntlProvider locale={locale} defaultLocale="en" messages={messages} onError={onIntlError}>
      {children}
    </IntlProvider>
  );
}

export function withCompleteCatalog<P extends object>(Component: ComponentType<P>): ComponentType<P> {
  return function WithCompleteCatalog(props: P) {
    return (
      <CompleteCatalog>
        <Component {...props} />
      </CompleteCatalog>
    );
  };
}
