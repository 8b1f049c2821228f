// The load balancer health check's own input rules: the reply daemon's port and message.
import { safeTextError } from '../../operations/kitform/fieldRules';
import type { MessageSource } from '../../operations/kitform/types';

/** A whole number from 1024 to 65535 without a leading zero; an empty port passes (Next needs one). */
export function lbhcPortError(value: string): MessageSource | undefined {
  if (value === '') return undefined;
  if (!/^[1-9]\d{3,4}$/.test(value)) return { id: 'CommLbhc_Port_ValidationMessage' };
  const port = Number(value);
  return port >= 1024 && port <= 65535 ? undefined : { id: 'CommLbhc_Port_ValidationMessage' };
}

/** Safe text within the length limit; the length message wins. */
export const lbhcReplyError = (value: string): MessageSource | undefined => safeTextError(value);
