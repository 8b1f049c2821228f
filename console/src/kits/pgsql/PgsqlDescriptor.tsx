// The PostgreSQL kit: the executable path and data directory lead to the node's ports, the port
// to its sockets; the edit form sends the database user and the switchback type together.
import DefaultEditResult from '../../operations/properties/DefaultEditResult';
import type { KitEditPropertiesComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor, type KitShape } from '../shape';
import PgsqlEditForm from './edit/PgsqlEditForm';
import { PGSQL_ID, PGSQL_NAME, pgsqlEditRequests, pgsqlEditValid, pgsqlPortError } from './pgsqlRules';

const PANEL_ROWS: [name: string, suffix: string][] = [
  ['exe_dir', 'Exe_Dir'], ['client_exe_name', 'Client_Exe_Name'], ['admin_exe_name', 'Admin_Exe_Name'], ['os_user', 'OS_User'],
  ['db_user', 'DB_User'], ['bind_setting', 'Bind_Setting'], ['log_file', 'Log_File'], ['version', 'Version'],
  ['data_dir', 'Data_Dir'], ['socket', 'Socket'], ['port', 'Port'], ['os_daemon', 'OS_Daemon'],
];

export const PGSQL_SHAPE: KitShape = {
  id: PGSQL_ID,
  name: PGSQL_NAME,
  domId: 'pgsql',
  create: {
    heading: 'Pgsql_Required_Message',
    optionsHeading: 'Pgsql_Options_Message',
    confirmHeading: 'Pgsql_Confirm_Message',
    required: [
      { name: 'exe_dir', kind: 'text', label: 'Pgsql_Exe_Dir', tip: 'Pgsql_Tips_Exe_Dir', initial: 'template', query: [], commits: true },
      { name: 'data_dir', kind: 'text', label: 'Pgsql_Data_Dir', tip: 'Pgsql_Tips_Data_Dir', commits: true },
      {
        name: 'port', kind: 'text', label: 'Pgsql_Port', tip: 'Pgsql_Tips_Port', choices: 'template', suggest: true, commits: true,
        query: ['exe_dir', 'data_dir'], rule: (value) => pgsqlPortError(value),
      },
      {
        name: 'socket', kind: 'text', label: 'Pgsql_Socket', tip: 'Pgsql_Tips_Socket', choices: 'template', suggest: true,
        query: ['exe_dir', 'data_dir', 'port'],
      },
      { name: 'db_user', kind: 'text', label: 'Pgsql_User', tip: 'Pgsql_Tips_User' },
    ],
    options: [
      { name: 'client_exe', kind: 'text', label: 'Pgsql_Client_Exe', tip: 'Pgsql_Tips_Client_Exe', initial: 'template', query: ['exe_dir'] },
      { name: 'admin_exe', kind: 'text', label: 'Pgsql_Admin_Exe', tip: 'Pgsql_Tips_Admin_Exe', initial: 'template', query: ['exe_dir'] },
      {
        name: 'log_file', kind: 'text', label: 'Pgsql_Log_File', tip: 'Pgsql_Tips_Log_File', initial: 'template',
        query: ['exe_dir', 'data_dir', 'port'],
      },
    ],
    tagQuery: ['exe_dir', 'data_dir', 'port'],
    tagTip: 'Pgsql_Tips_ResourceTag',
  },
  extend: {
    fields: [{ name: 'exe_dir', kind: 'text', label: 'Pgsql_Exe_Dir', tip: 'Pgsql_Tips_Exe_Dir', initial: 'template' }],
    tagTip: 'Pgsql_Tips_ResourceTagExtend',
  },
  panel: {
    header: 'Pgsql_Prop_Configuration',
    rows: PANEL_ROWS.map(([name, suffix]) => ({
      label: `Pgsql_Prop_${suffix}`,
      tip: `Pgsql_Prop_Tips_${suffix}`,
      value: name,
      shownWhen: name === 'os_daemon' ? (properties: Record<string, unknown>) => properties.os_daemon !== undefined : undefined,
    })),
  },
};

export class PgsqlDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(PGSQL_SHAPE);
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return { component: PgsqlEditForm, resultComponent: DefaultEditResult, validate: pgsqlEditValid, createAPIRequest: pgsqlEditRequests };
  }
}

export const createPgsqlDescriptor = () => new PgsqlDescriptor();
