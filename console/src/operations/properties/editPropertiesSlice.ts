// The edit-properties store (slice "edit_properties_ark", store key `editProperties`): the
// resource being edited, the kit form's values, the kits' property-choice lists and the results.
import { createSlice, isAnyOf, type PayloadAction, type UnknownAction, type WithSlice } from '@reduxjs/toolkit';
import type { OperationStatus } from '../../core/api/statusLine';
import type { RootState } from '../../core/store/appThunk';
import { rootReducer } from '../../core/store/rootReducer';
import type { PropertyValues } from '../kitform/types';
import { CHOICE_ACTIONS, editProperties } from './editPropertiesThunks';

export interface EditedResource {
  server: string;
  tag: string;
}

export type ChoiceListName = keyof typeof CHOICE_ACTIONS;

export interface EditPropertiesState {
  editPropertiesFormValue: {
    actionStatus: OperationStatus;
    templateResource: EditedResource;
    inputValues: PropertyValues;
    originalValues: PropertyValues;
    inputConstraints: Record<string, unknown>;
  };
  choices: { loaded: boolean } & Record<ChoiceListName, unknown[]>;
  loading: number;
  result: string;
}

export const initialEditPropertiesState = (): EditPropertiesState => ({
  editPropertiesFormValue: {
    actionStatus: 'INPROGRESS',
    templateResource: { server: '', tag: '' },
    inputValues: {},
    originalValues: {},
    inputConstraints: {},
  },
  choices: { loaded: false, listener: [], ipResources: [], pdb: [], mqChannel: [], sybaseBackupServer: [] },
  loading: 0,
  result: '',
});

const underPrefix = (outcome: string) => (action: UnknownAction): action is UnknownAction =>
  action.type.startsWith('edit_properties_ark/') && action.type.endsWith(outcome);

const editPropertiesSlice = createSlice({
  name: 'edit_properties_ark',
  reducerPath: 'editProperties',
  initialState: initialEditPropertiesState,
  reducers: {
    // Keeps the count of requests still running, so a reset during one cannot leave it negative.
    clearAll: (state) => ({ ...initialEditPropertiesState(), loading: state.loading }),
    clearEditPropertiesChoicesLoaded(state) {
      state.choices.loaded = false;
    },
    setEditPropertiesTemplateResource(state, action: PayloadAction<EditedResource>) {
      state.editPropertiesFormValue.templateResource = action.payload;
    },
    setEditPropertiesInputValues(state, action: PayloadAction<PropertyValues>) {
      state.editPropertiesFormValue.inputValues = action.payload;
    },
    setEditPropertiesOriginalValues(state, action: PayloadAction<PropertyValues>) {
      state.editPropertiesFormValue.originalValues = action.payload;
    },
    setEditPropertiesInputConstraints(state, action: PayloadAction<Record<string, unknown>>) {
      state.editPropertiesFormValue.inputConstraints = action.payload;
    },
    setEditPropertiesActionStatus(state, action: PayloadAction<OperationStatus>) {
      state.editPropertiesFormValue.actionStatus = action.payload;
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(editProperties.pending, (state) => {
        state.editPropertiesFormValue.actionStatus = 'INPROGRESS';
      })
      .addCase(editProperties.fulfilled, (state, action) => {
        state.editPropertiesFormValue.actionStatus = action.payload.status;
        state.result += `\n${action.payload.message}`;
      })
      .addCase(editProperties.rejected, (state) => {
        state.editPropertiesFormValue.actionStatus = 'FAILED';
      });
    for (const [list, choiceAction] of Object.entries(CHOICE_ACTIONS) as [ChoiceListName, (typeof CHOICE_ACTIONS)[ChoiceListName]][]) {
      builder
        .addCase(choiceAction.fulfilled, (state, action) => {
          state.choices[list] = action.payload;
          state.choices.loaded = true;
        })
        .addCase(choiceAction.rejected, (state) => {
          state.choices[list] = [];
          state.choices.loaded = true;
        });
    }
    builder
      .addMatcher(underPrefix('/pending'), (state) => {
        state.loading += 1;
      })
      .addMatcher(isAnyOf(underPrefix('/fulfilled'), underPrefix('/rejected')), (state) => {
        state.loading = Math.max(0, state.loading - 1);
      });
  },
});

declare module '../../core/store/lazySlices' {
  export interface LazyLoadedSlices extends WithSlice<typeof editPropertiesSlice> {}
}

export const injectedEditPropertiesSlice = editPropertiesSlice.injectInto(rootReducer);
export const editPropertiesActions = editPropertiesSlice.actions;

export const editPropertiesSelector = (state: RootState) => injectedEditPropertiesSlice.selectSlice(state);
export const editPropertiesFormValueSelector = (state: RootState) => editPropertiesSelector(state).editPropertiesFormValue;
export const editPropertiesLoadingSelector = (state: RootState) => editPropertiesSelector(state).loading > 0;
