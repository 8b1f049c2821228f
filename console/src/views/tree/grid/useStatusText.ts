// A cell's status text as a plain string. The grid shows a handful of distinct texts in many
// hundreds of cells, so each is formatted once per language instead of once per cell.
import { useIntl, type IntlShape } from 'react-intl';
import { formatText } from '../../../core/i18n/useMessageText';
import type { StatusText } from '../../../kits';

const formatted = new WeakMap<IntlShape, Map<string, string>>();

export function statusTextString(intl: IntlShape, { id, values }: StatusText): string {
  let texts = formatted.get(intl);
  if (!texts) {
    texts = new Map();
    formatted.set(intl, texts);
  }
  const key = values ? `${id}\u0000${JSON.stringify(values)}` : id;
  let text = texts.get(key);
  if (text === undefined) {
    text = formatText(intl, id, values);
    texts.set(key, text);
  }
  return text;
}

export function useStatusText(text: StatusText): string {
  return statusTextString(useIntl(), text);
}
