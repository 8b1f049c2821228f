// The Oracle listener kit told as data. The required step is the kit's own (its fields are told
// here for the summary and the requests); levels, IP resources, tag and switchback type follow.
import type { KitShape } from '../shape';
import { LISTENER_ID, PROTECTION_LEVELS, RECOVERY_LEVELS } from './listenerRules';

export const LISTENER_SHAPE: KitShape = {
  id: LISTENER_ID,
  name: 'Oracle Listener',
  domId: 'listener',
  create: {
    heading: 'Listener_CreateMessage',
    optionsHeading: 'Listener_CreateOptionMessage',
    confirmHeading: 'Listener_ConfirmMessage',
    required: [
      { name: 'config_file', kind: 'text', label: 'Listener_config', tip: 'Listener_Tips_config' },
      { name: 'listener', kind: 'multi', label: 'Listener_listeners', tip: 'Listener_Tips_listeners' },
      { name: 'exe_dir', kind: 'text', label: 'Listener_exe', tip: 'Listener_Tips_exe' },
      { name: 'user', kind: 'text', label: 'Listener_User' },
    ],
    options: [
      { name: 'protection_level', kind: 'toggle', label: 'Listener_protection', tip: 'Listener_Tips_protection', choices: PROTECTION_LEVELS, initial: 'Full' },
      { name: 'recovery_level', kind: 'toggle', label: 'Listener_recovery', tip: 'Listener_Tips_recovery', choices: RECOVERY_LEVELS, initial: 'Standard' },
      {
        name: 'ip_resource', kind: 'multi', label: 'Listener_ip_tags', tip: 'Listener_Tips_ip_tags', optional: true,
        choices: 'template', query: ['config_file', 'listener'], preselect: 'none',
      },
    ],
    tagQuery: ['config_file', 'listener'],
    tagTip: 'Listener_Tips_ResourceTag',
    switchbackOnSolo: true,
  },
  extend: {
    fields: [
      { name: 'config_file', kind: 'text', label: 'Listener_config', initial: 'template', readOnly: true, sentReadOnly: true },
      { name: 'exe_dir', kind: 'text', label: 'Listener_exe', initial: 'template', readOnly: true, sentReadOnly: true },
    ],
    tagTip: 'Listener_Tips_ResourceTagExtend',
  },
  panel: { header: 'Listener_Configuration', rows: [] },
};
