// Error boxes of the extend wizard: a failure filed for one template tag, and a message key that
// may also be a text from the node (shown unchanged when no catalog holds it).
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Box from '@mui/material/Box';
import { useMessageText } from '../../core/i18n/useMessageText';
import type { OverallError } from './extendState';

/** A message key's text, or the key itself when it is not one (node texts may hold any character). */
export function useLooseMessage(): (key: string | undefined, values?: Record<string, string | number>) => string {
  const msg = useMessageText();
  return (key, values) => {
    if (!key) return '';
    try {
      return msg(key, values);
    } catch {
      return key;
    }
  };
}

/** The lines of an overall error: the message alone for a validation answer, else where and what failed. */
export function overallErrorLines(error: OverallError, subTitle: string): string[] {
  if (error.statusCode === 200) return error.message.split('\n');
  const head = `[${error.node}]: ${subTitle}`;
  if (error.statusCode === undefined) return [head, error.message];
  return [head, `[response]: Code: ${error.statusCode}`, `Message: ${error.message}`];
}

export function OverallErrorBox({ error, titleKey = 'Error', tag }: { error: OverallError; titleKey?: string; tag?: string }) {
  const loose = useLooseMessage();
  return (
    <Alert severity="error" className="extendOverallError" data-tag={tag} sx={{ mb: 1 }}>
      <AlertTitle>{loose(titleKey)}</AlertTitle>
      {overallErrorLines(error, loose(error.subTitleId)).map((line, index) => (
        <Box key={index} sx={{ whiteSpace: 'pre-wrap', wordBreak: 'break-word' }}>{line}</Box>
      ))}
    </Alert>
  );
}
