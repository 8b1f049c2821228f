// The volume group reconfiguration store (slice "lvmvg_resource_actions", store key
// `lvmvgResourceAction`): the kit action store with the node's add and remove lists, its warnings
// and whether the reconfiguration may run.
import { createAppAsyncThunk } from '../../core/store/appThunk';
import { rootReducer } from '../../core/store/rootReducer';
import { createKitActionStore, initialKitActionState, type KitActionState } from '../../operations/actions/kitActionStore';
import { reportKitFailure } from '../../operations/kitform/reportKitFailure';
import { validateActionParameters } from '../../operations/kitform/templateCalls';
import { isValidAnswer } from '../../operations/kitform/types';

export const RECONFIGURE_ACTION = 'reconfigure';

export type ReconfigureFormValue = {
  server: string;
  tag: string;
  /** Devices to be added to the volume group resource. */
  addList: string[];
  /** Devices to be removed from it. */
  delList: string[];
  /** The node found something to do and nothing against it. */
  isValid: boolean;
};

export const initialReconfigureForm = (): ReconfigureFormValue => ({ server: '', tag: '', addList: [], delList: [], isValid: false });

const store = createKitActionStore('lvmvg_resource_actions');
export const reconfigureActions = store.actions;
export const executeReconfiguration = store.executeAction;

const injected = store.slice.injectInto(rootReducer, { reducerPath: 'lvmvgResourceAction' });

declare module '../../core/store/lazySlices' {
  export interface LazyLoadedSlices {
    lvmvgResourceAction: KitActionState;
  }
}

export const reconfigureSelector = (state: unknown): KitActionState =>
  (state as { lvmvgResourceAction?: KitActionState }).lvmvgResourceAction ?? initialKitActionState();
export const reconfigureFormSelector = (state: unknown): ReconfigureFormValue =>
  ({ ...initialReconfigureForm(), ...reconfigureSelector(state).formValue }) as ReconfigureFormValue;

const devices = (value: unknown): string[] => (Array.isArray(value) ? value.map(String) : []);

/** Asks the node what a reconfiguration would change; a failure leaves nothing to run. */
export const validateReconfiguration = createAppAsyncThunk(
  'lvmvg_resource_actions/validateReconfiguration',
  async ({ server, tag }: { server: string; tag: string }, { dispatch }) => {
    dispatch(reconfigureActions.setWarnings([]));
    dispatch(reconfigureActions.setFormValue({ ...initialReconfigureForm(), server, tag }));
    try {
      const answer = await validateActionParameters(server, tag, RECONFIGURE_ACTION, {});
      const warnings = [...new Set(Object.values(answer.parameters ?? {}).flatMap((p) => (p?.warning ? [p.warning] : [])))];
      dispatch(reconfigureActions.setWarnings(warnings));
      const information = answer.parameters?.tag?.information as unknown as { addlist?: unknown; dellist?: unknown } | undefined;
      dispatch(reconfigureActions.setFormValue({
        server, tag, addList: devices(information?.addlist), delList: devices(information?.dellist), isValid: isValidAnswer(answer.is_valid),
      }));
    } catch (failure) {
      reportKitFailure(dispatch, 'CommonApiFailed', failure, server);
      dispatch(reconfigureActions.setFormValue(initialReconfigureForm()));
    }
  },
);

export { injected as injectedReconfigureSlice };
