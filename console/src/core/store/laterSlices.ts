// Slices whose pages come later (operations and kits). They are registered now so that the
// store has its full shape; each starts small and its owner replaces it in reducers.ts.
import { createSlice, type Reducer } from '@reduxjs/toolkit';
import type { CreateFormState } from '../../operations/kitform/createFormSlice';

export type { CreateFormState };
export { setCreateFormLoading } from '../../operations/kitform/createFormSlice';

export type OpenState = Record<string, unknown>;

export interface LaterSlicesState {
  ark: CreateFormState;
  extend: OpenState;
  editProperties: OpenState;
  properties: OpenState;
  mirrorAction: OpenState;
  genAppAction: OpenState;
  drbdResourceAction: OpenState;
  hanaResourceAction: OpenState;
  sapResourceAction: OpenState;
  lvmvgResourceAction: OpenState;
}

const openSlice = (name: string): Reducer<OpenState> =>
  createSlice({ name, initialState: {} as OpenState, reducers: {} }).reducer;

export const laterReducers = {
  extend: openSlice('extend_ark'),
  editProperties: openSlice('edit_properties_ark'),
  properties: openSlice('properties'),
  mirrorAction: openSlice('mirror_action'),
  genAppAction: openSlice('gen_app_action'),
  drbdResourceAction: openSlice('drbd_resource_action'),
  hanaResourceAction: openSlice('hana_resource_action'),
  sapResourceAction: openSlice('sap_resource_action'),
  lvmvgResourceAction: openSlice('lvmvg_resource_action'),
};
