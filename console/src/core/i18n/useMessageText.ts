// Message text and date display for places that need plain strings.
import { useCallback } from 'react';
import { useIntl, type IntlShape } from 'react-intl';
import { textValues } from './richValues';

export type MessageText = (id: string, values?: Record<string, string | number>) => string;

/** A message as plain text in the given language. */
export function formatText(intl: IntlShape, id: string, values?: Record<string, string | number>): string {
  return String(intl.formatMessage({ id }, { ...textValues, ...values } as never));
}

export function useMessageText(): MessageText {
  const intl = useIntl();
  return useCallback((id, values) => formatText(intl, id, values), [intl]);
}

export const DATE_TIME_OPTIONS: Intl.DateTimeFormatOptions = {
  year: 'numeric', month: 'long', day: 'numeric', hour: 'numeric', minute: 'numeric', second: 'numeric',
};

/** Formats a date and time in the browser's full locale. */
export function useDateText(): (value: Date | number | string) => string {
  const intl = useIntl();
  return useCallback((value) => intl.formatDate(value, DATE_TIME_OPTIONS), [intl]);
}

/** The active catalog as a map, for texts used as attributes. */
export function useCatalog(): Record<string, string> {
  return useIntl().messages as Record<string, string>;
}
