// The node calls of the edit-properties dialog: one property update (or the maintenance-mode
// action that stands for it) and the kits' property-choice lists.
import * as api from '../../core/api';
import { ApiError } from '../../core/api/errors';
import { statusLineStatus } from '../../core/api/statusLine';
import type { OperationStatus } from '../../core/api/statusLine';
import { setProgressEvent } from '../../core/store/qv/qvActions';
import { createAppAsyncThunk } from '../../core/store/appThunk';
import { getPropertyChoices } from '../kitform/templateCalls';
import { reportKitFailure } from '../kitform/reportKitFailure';
import type { PropertyUpdate } from '../kitform/types';

export const MAINTENANCE_MODE_PROPERTY = 'set_maintenance_mode_state';

export interface UpdateOutcome {
  status: Exclude<OperationStatus, 'INPROGRESS'>;
  message: string;
}

const isValidationFailure = (failure: unknown) => failure instanceof ApiError && failure.statusCode === 400;

/** The lines of a maintenance-mode answer that report the mode, joined with commas. */
export function maintenanceModeMessage(output: string): string {
  return output
    .split(/\r?\n/)
    .filter((line) => line.startsWith('Maintenance mode'))
    .join(',');
}

/** The maintenance-mode action's body: the wanted state, for the whole cluster unless local only. */
export function maintenanceModeBody(update: PropertyUpdate): { action: unknown; cluster: 'Yes' | 'No' } {
  const fields = { ...update.requestBody, ...(update as unknown as Record<string, unknown>) };
  return {
    action: fields[MAINTENANCE_MODE_PROPERTY],
    cluster: fields.local_update_only === 'Yes' ? 'No' : 'Yes',
  };
}

export const editProperties = createAppAsyncThunk(
  'edit_properties_ark/editProperties',
  async (update: PropertyUpdate, { dispatch }): Promise<UpdateOutcome> => {
    try {
      if (update.property_name === MAINTENANCE_MODE_PROPERTY) {
        const output = await api.postResourceOperation(
          update.server, update.tag, 'action', maintenanceModeBody(update), 'set-maintenance-mode-state',
          (text) => dispatch(setProgressEvent(text)),
        );
        dispatch(setProgressEvent(output));
        return { status: statusLineStatus(output), message: maintenanceModeMessage(output) };
      }
      const answer = await api.patchResourceProperty(
        update.server, api.encodeTag(update.tag), encodeURIComponent(update.property_name), update.requestBody,
      );
      return { status: 'SUCCESS', message: typeof answer?.message === 'string' ? answer.message : '' };
    } catch (failure) {
      const key = update.property_name !== MAINTENANCE_MODE_PROPERTY && isValidationFailure(failure) ? 'ValidationInvalid' : 'CommonApiFailed';
      reportKitFailure(dispatch, key, failure, update.server);
      throw failure;
    }
  },
);

export interface ChoiceRequest {
  server: string;
  res: string;
}

/** A property-choice list; a failure gives an empty list, reported unless the node answered 400. */
function choiceAction(type: string, property: string, query?: (arg: ChoiceRequest & { listeners?: string[] }) => Record<string, string[]>) {
  return createAppAsyncThunk(`edit_properties_ark/${type}`, async (arg: ChoiceRequest & { listeners?: string[] }, { dispatch }) => {
    try {
      return await getPropertyChoices(arg.server, arg.res, property, query?.(arg));
    } catch (failure) {
      reportKitFailure(dispatch, 'CommonApiFailed', failure, arg.server, { ignore400: true });
      throw failure;
    }
  });
}

export const getDatabaseListenerListenerPropertyChoices =
  choiceAction('database_listener/getDatabaseListenerListenerPropertyChoices', 'listener');
export const getDatabaseListenerIpResourcePropertyChoices = choiceAction(
  'database_listener/getDatabaseListenerIpResourcePropertyChoices', 'ip_resource',
  ({ listeners }) => ({ listener: listeners ?? [] }),
);
export const getDatabasePdbPdbPropertyChoices = choiceAction('database_pdb/getDatabasePdbPdbPropertyChoices', 'pdb');
export const getAppsuiteMqSeriesPropertyChannelChoices =
  choiceAction('appsuite_mqseries/getAppsuiteMqSeriesPropertyChannelChoices', 'channel');
export const getSybaseBackupServerChoicesEdit = choiceAction('database_sybase/getSybaseBackupServerChoicesEdit', 'backup_server');

/** Choice actions by the list they fill. */
export const CHOICE_ACTIONS = {
  listener: getDatabaseListenerListenerPropertyChoices,
  ipResources: getDatabaseListenerIpResourcePropertyChoices,
  pdb: getDatabasePdbPdbPropertyChoices,
  mqChannel: getAppsuiteMqSeriesPropertyChannelChoices,
  sybaseBackupServer: getSybaseBackupServerChoicesEdit,
} as const;
