// The SAP kit's fields as the form shape tells them: create, extend and panel.
import type { KitShape } from '../shape';
import { PROTECTION_LEVELS, RECOVERY_LEVELS, SAP_ID, isCentralOrReplication, sapCreateParameters } from './sapRules';
import { SapInstanceStatus, SapMaintenanceValue, SapResourceTypeValue } from './SapPanelValues';

/** Central services and enqueue replication instances are asked for no dependent SAP resources. */
const asksSapResources = (form: Record<string, unknown>) => !isCentralOrReplication(form.instance);

export const SAP_SHAPE: KitShape = {
  id: SAP_ID,
  name: 'SAP',
  domId: 'sap',
  create: {
    heading: 'SapCreateRequiredMessage',
    requiredNotice: 'SapWarningLoopbackConfigMessage',
    optionsHeading: 'SapCreateOptionMessage',
    confirmHeading: 'SapCreateConfirmMessage',
    required: [
      { name: 'sid', kind: 'list', label: 'SapSid', tip: 'SapTipsSid', choices: 'template', emptyKey: 'SapNoSidChoices' },
      { name: 'instance', kind: 'list', label: 'SapInstance', tip: 'SapTipsInstance', choices: 'template', query: ['sid'], emptyKey: 'SapNoInstanceChoices' },
    ],
    options: [
      { name: 'ip_resources', kind: 'multi', label: 'SapIpResources', tip: 'SapTipsIpResources', choices: 'template', query: [], optional: true,
        preselect: 'none', summaryEmpty: 'None' },
      { name: 'automate_fs_creation', kind: 'toggle', label: 'SapAutomateFsCreation', tip: 'SapTipsAutomateFsCreation',
        choices: ['No', 'Yes'], initial: 'No', choiceLabel: (choice) => choice },
      { name: 'fs_resources', kind: 'multi', label: 'SapFsResources', tip: 'SapTipsFsResources', choices: 'template', query: ['sid', 'instance'],
        optional: true, preselect: 'none', shownWhen: (form) => form.automate_fs_creation !== 'Yes', summaryAlways: true, summaryEmpty: 'None' },
      { name: 'protection_level', kind: 'toggle', label: 'SapProtectionLevel', tip: 'SapTipsProtectionLevel', choices: PROTECTION_LEVELS, initial: 'FULL' },
      { name: 'recovery_level', kind: 'toggle', label: 'SapRecoveryLevel', tip: 'SapTipsRecoveryLevel', choices: RECOVERY_LEVELS, initial: 'FULL' },
      { name: 'sap_resources', kind: 'multi', label: 'SapSapResources', tip: 'SapTipsSapResources', choices: 'template', query: [],
        optional: true, preselect: 'none', shownWhen: asksSapResources, loadedWhen: asksSapResources, summaryAlways: true, summaryEmpty: 'None' },
    ],
    tagQuery: ['sid', 'instance'],
    confirmOrder: ['sid', 'instance', 'tag', 'switchback', 'ip_resources', 'automate_fs_creation', 'fs_resources', 'protection_level',
      'recovery_level', 'sap_resources'],
    tagTip: 'SapTipsResourceTag',
    switchbackOnSolo: true,
    parameters: sapCreateParameters,
  },
  extend: { fields: [] },
  panel: {
    header: 'SapConfiguration',
    rows: [
      { label: 'SapInstanceStatus', value: SapInstanceStatus },
      { label: 'SapSid', value: 'sid' },
      { label: 'SapInstance', value: 'instance' },
      { label: 'SapResourceType', value: SapResourceTypeValue },
      { label: 'SapMountDirectory', value: 'sapmnt_dir' },
      { label: 'SapVirtualHost', value: 'virtual_host' },
      { label: 'SapMaintenanceMode', tip: 'SapTipsMaintenanceMode', value: SapMaintenanceValue },
      { label: 'SapProtectionLevel', value: 'protection_level' },
      { label: 'SapRecoveryLevel', value: 'recovery_level' },
    ],
  },
};
