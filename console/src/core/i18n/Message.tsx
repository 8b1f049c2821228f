// Message display: the formatted message in a span whose id defaults to the key.
import { Fragment, createElement } from 'react';
import { useIntl } from 'react-intl';
import { richValues } from './richValues';

type Values = Record<string, unknown>;

export interface MessageProps {
  id: string;
  values?: Values;
  elementId?: string;
}

export function Message({ id, values, elementId }: MessageProps) {
  const intl = useIntl();
  const formatted = intl.formatMessage({ id }, { ...richValues, ...values } as never);
  const content = Array.isArray(formatted) ? createElement(Fragment, null, ...formatted) : formatted;
  return <span id={elementId ?? id}>{content}</span>;
}
