// The mirror actions' store (slice "mirror_action", store key `mirrorAction`): the dialog's form
// value (server, target servers, action type, tag), the target choices, the streamed output and
// the busy count of every pending "mirror_action/..." action.
import { createAppAsyncThunk } from '../../../core/store/appThunk';
import { rootReducer } from '../../../core/store/rootReducer';
import { createKitActionStore, initialKitActionState, type KitActionState } from '../../../operations/actions/kitActionStore';
import { reportKitFailure } from '../../../operations/kitform/reportKitFailure';
import { getActionParameter } from '../../../operations/kitform/templateCalls';

export const mirrorStore = createKitActionStore('mirror_action', 'mirror_action', 'executeMirrorAction');

declare module '../../../core/store/lazySlices' {
  export interface LazyLoadedSlices {
    mirrorAction: KitActionState;
  }
}

mirrorStore.slice.injectInto(rootReducer, { reducerPath: 'mirrorAction' });

export const mirrorActions = mirrorStore.actions;

export const mirrorActionSelector = (state: unknown): KitActionState =>
  (state as { mirrorAction?: KitActionState }).mirrorAction ?? initialKitActionState();

export interface MirrorFormValue {
  server: string;
  targetServers: string[];
  type: string;
  tag: string;
}

export function mirrorFormValueOf(state: KitActionState): MirrorFormValue {
  const form = state.formValue;
  return {
    server: String(form.server ?? ''),
    targetServers: Array.isArray(form.targetServers) ? form.targetServers.map(String) : [],
    type: String(form.type ?? ''),
    tag: String(form.tag ?? ''),
  };
}

/** The servers the action may be sent towards; a failure leaves the list empty. */
export const getTargetServerChoices = createAppAsyncThunk(
  'mirror_action/getTargetServerChoices',
  async ({ server, tag, action }: { server: string; tag: string; action: string }, { dispatch }) => {
    try {
      const choices = await getActionParameter(server, tag, action, 'target_list', 'choices');
      const list = Array.isArray(choices) ? choices.map(String) : [];
      dispatch(mirrorActions.setChoices({ targetServers: list }));
      return list;
    } catch (failure) {
      dispatch(mirrorActions.setChoices({ targetServers: [] }));
      reportKitFailure(dispatch, 'CommonApiFailed', failure, server);
      throw failure;
    }
  },
);
