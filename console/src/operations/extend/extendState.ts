// The extend wizard's store shape (slice "extend_ark", store key `extend`), its initial value and
// the failure records its asynchronous actions file.
import { createAction } from '@reduxjs/toolkit';
import { ApiError, failureMessage } from '../../core/api/errors';
import type {
  CrossErrorGroup, KitExtendFormValue, MessageSource, OperationStatus, ProgressState, SwitchbackType,
} from '../kitform/types';

export type ExtendPhase = 'INIT' | 'UPDATE' | 'VALIDATE' | 'EXTEND' | 'PRE_EXTEND';

/** At most one per template tag: what failed, where, and in which phase of the wizard. */
export interface OverallError {
  node: string;
  phase: ExtendPhase;
  subTitleId: 'CommonApiFailed' | 'ValidationInvalid' | 'FetchValidationApiFailed';
  message: string;
  statusCode?: number;
}

export interface ServerAndTag {
  server: string;
  tag: string;
}

export interface Priorities {
  templatePriority: number;
  targetPriority: number;
}

export interface ExtendFormValue {
  initResource: ServerAndTag;
  actionStatus: OperationStatus;
  progressStatus: ProgressState;
  templateResource: ServerAndTag;
  templateServerChoices: string[];
  targetServer: string;
  switchBackType: SwitchbackType;
  templatePriority: number;
  targetPriority: number;
  defaults: Priorities;
  choices: { templatePriority: number[]; targetPriority: number[] };
  tagToKitFormValue: Record<string, KitExtendFormValue>;
  tagToOverallError: Record<string, OverallError>;
  extractedTags: { multiRootTags: string[]; hierarchyTags: string[] };
  /** Wizard-level field errors: template_priority, target_priority, target_server. */
  errors: Record<string, MessageSource[]>;
  crossErrorGroups: CrossErrorGroup[];
  errorMessage?: string;
}

export interface ExtendState {
  extendFormValue: ExtendFormValue;
  preProgressEvent: string;
  progressEvent: string;
  loading: boolean;
}

export const DEFAULT_TEMPLATE_PRIORITY = 1;
export const DEFAULT_TARGET_PRIORITY = 10;

export const initialExtendState = (): ExtendState => ({
  extendFormValue: {
    initResource: { server: '', tag: '' },
    actionStatus: 'INPROGRESS',
    progressStatus: 'PRE_EXECUTION',
    templateResource: { server: '', tag: '' },
    templateServerChoices: [],
    targetServer: '',
    switchBackType: 'INTELLIGENT',
    templatePriority: DEFAULT_TEMPLATE_PRIORITY,
    targetPriority: DEFAULT_TARGET_PRIORITY,
    defaults: { templatePriority: DEFAULT_TEMPLATE_PRIORITY, targetPriority: DEFAULT_TARGET_PRIORITY },
    choices: { templatePriority: [], targetPriority: [] },
    tagToKitFormValue: {},
    tagToOverallError: {},
    extractedTags: { multiRootTags: [], hierarchyTags: [] },
    errors: {},
    crossErrorGroups: [],
  },
  preProgressEvent: '',
  progressEvent: '',
  loading: false,
});

/** The extend store in a root state, or its initial value before the slice is injected. */
export function extendStateOf(state: unknown): ExtendState {
  return (state as { extend?: ExtendState }).extend ?? initialExtendState();
}

/** Output shown while a request runs: the kept output followed by the running request's text. */
export const setCurrentProgressEvent = createAction<string>('extend_ark/setCurrentProgressEvent');

export const UNIMPLEMENTED = 'Ark class is unimplemented: ';

export function overallErrorOf(
  failure: unknown, node: string, phase: ExtendPhase, subTitleId: OverallError['subTitleId'] = 'CommonApiFailed',
): OverallError {
  const error: OverallError = { node, phase, subTitleId, message: failureMessage(failure) };
  if (failure instanceof ApiError) error.statusCode = failure.statusCode;
  return error;
}

export const isHttp400 = (failure: unknown) => failure instanceof ApiError && failure.statusCode === 400;
