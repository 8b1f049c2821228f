// The DRBD actions' store (slice "drbd_resource_actions", store key `drbdResourceAction`): the
// dialog's form value (server, action, tag, restore level, target servers), the target choices
// and the streamed action; built on the shared kit action store.
import type { PayloadAction } from '@reduxjs/toolkit';
import { createAppAsyncThunk } from '../../../core/store/appThunk';
import { rootReducer } from '../../../core/store/rootReducer';
import { createKitActionStore, initialKitActionState, type KitActionState } from '../../../operations/actions/kitActionStore';
import { reportKitFailure } from '../../../operations/kitform/reportKitFailure';
import { getActionParameter } from '../../../operations/kitform/templateCalls';
import { DRBD_ACTIONS, type DrbdAction } from '../drbdRules';

export const DRBD_ACTION_SLICE = 'drbd_resource_actions';

export interface DrbdActionForm {
  server: string;
  type: DrbdAction | '';
  tag: string;
  restoreLevel: 'resource' | 'hierarchy' | '';
  targetList: string[];
}

export const initialDrbdActionForm = (): DrbdActionForm => ({ server: '', type: '', tag: '', restoreLevel: 'resource', targetList: [] });

const store = createKitActionStore(DRBD_ACTION_SLICE);

declare module '../../../core/store/lazySlices' {
  export interface LazyLoadedSlices {
    drbdResourceAction: KitActionState;
  }
}

const injected = store.slice.injectInto(rootReducer, { reducerPath: 'drbdResourceAction' });

export interface DrbdActionView {
  actionStatus: KitActionState['status'];
  progressEvent: string;
  formValue: DrbdActionForm;
  choices: { targetList: string[] };
  loading: boolean;
}

function viewOf(state: KitActionState | undefined): DrbdActionView {
  const s = state ?? initialKitActionState();
  const targets = s.choices.targetList;
  return {
    actionStatus: s.status,
    progressEvent: s.output,
    formValue: { ...initialDrbdActionForm(), ...(s.formValue as Partial<DrbdActionForm>) },
    choices: { targetList: Array.isArray(targets) ? targets.map(String) : [] },
    loading: s.busy > 0,
  };
}

// One view object per store state, so components redraw only when the slice changes.
let lastState: KitActionState | undefined;
let lastView: DrbdActionView = viewOf(undefined);
export const drbdActionSelector = (state: unknown): DrbdActionView => {
  const slice = injected.selectSlice(state as never) as KitActionState | undefined;
  if (slice !== lastState) {
    lastState = slice;
    lastView = viewOf(slice);
  }
  return lastView;
};

export const drbdActionActions = {
  clearAll: store.actions.reset,
  setFormValue: (changes: Partial<DrbdActionForm>): PayloadAction<Record<string, unknown>> => store.actions.updateFormValue(changes),
  setProgressEvent: store.actions.setOutput,
};

/** The target choices of pause or resume; on failure the list stays empty (the dialog then says so). */
export const getTargetServerChoices = createAppAsyncThunk(`${DRBD_ACTION_SLICE}/getTargetServerChoices`, async (_: void, { dispatch, getState }) => {
  const { server, tag, type } = drbdActionSelector(getState()).formValue;
  if (!type) return [];
  let choices: string[] = [];
  try {
    const answer = await getActionParameter(server, tag, DRBD_ACTIONS[type], 'target_list', 'choices');
    choices = Array.isArray(answer) ? answer.map(String) : [];
  } catch (failure) {
    reportKitFailure(dispatch, 'CommonApiFailed', failure, server);
  }
  dispatch(store.actions.setChoices({ targetList: choices }));
  return choices;
});

/** The request body of each action: targets for pause and resume, the level for force online. */
export function drbdActionBody(form: DrbdActionForm): Record<string, unknown> {
  if (form.type === 'PauseReplication' || form.type === 'ResumeReplication') return { target_list: form.targetList };
  if (form.type === 'ForceResourcePrimary') return { restore_level: form.restoreLevel || 'resource' };
  return {};
}

export const executeDrbdResourceAction = createAppAsyncThunk(`${DRBD_ACTION_SLICE}/executeDrbdResourceAction`, async (_: void, { dispatch, getState }) => {
  const form = drbdActionSelector(getState()).formValue;
  if (!form.type) return;
  await dispatch(store.executeAction({ server: form.server, tag: form.tag, action: DRBD_ACTIONS[form.type], requestBody: drbdActionBody(form) }));
});
