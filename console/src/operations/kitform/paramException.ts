// The error a kit's createDefaultFormValue may throw for one parameter.
import type { FieldErrors } from './types';

export class ParamException extends Error {
  readonly inputErrors: FieldErrors;
  constructor(parameter: string, messageKey: string, values?: Record<string, string | number>) {
    super(`${parameter}: ${messageKey}`);
    this.name = 'ParamException';
    this.inputErrors = { [parameter]: [{ id: messageKey, values }] };
  }
}

export const isParamException = (failure: unknown): failure is ParamException =>
  failure instanceof Error && failure.name === 'ParamException' && 'inputErrors' in failure;
