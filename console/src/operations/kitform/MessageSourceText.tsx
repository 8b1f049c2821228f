// A list of message sources shown as their translated texts joined by one space.
import { useMessageText } from '../../core/i18n/useMessageText';
import type { MessageSource } from './types';

export function useMessageSourceText(): (sources: MessageSource[] | undefined) => string {
  const msg = useMessageText();
  return (sources) => (sources ?? []).map((source) => msg(source.id, source.values)).join(' ');
}

export function MessageSourceText({ sources }: { sources: MessageSource[] | undefined }) {
  const text = useMessageSourceText();
  return <>{text(sources)}</>;
}
