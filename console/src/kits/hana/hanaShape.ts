// The SAP HANA kit's fields as the form shape tells them: create, extend, panel and edit.
import type { KitShape } from '../shape';
import { HANA_ID } from './hanaRules';
import { HanaIpResourceValue, HanaKitStateValue, HanaReplicationView } from './HanaPanelValues';

const LOCAL_RECOVERY_LABELS: Record<string, string> = { Enable: 'HanaLocalRecoveryEnable', Disable: 'HanaLocalRecoveryDisable' };
const localRecoveryLabel = (choice: string) => LOCAL_RECOVERY_LABELS[choice] ?? choice;

const localRecovery = {
  name: 'local_recovery', kind: 'toggle', label: 'HanaLocalRecovery', tip: 'HanaTipsLocalRecovery',
  choices: ['Enable', 'Disable'], choiceLabel: localRecoveryLabel,
} as const;

export const HANA_SHAPE: KitShape = {
  id: HANA_ID,
  name: 'SAP HANA',
  domId: 'hana',
  create: {
    heading: 'HanaCreateRequiredMessage',
    optionsHeading: 'HanaCreateOptionMessage',
    confirmHeading: 'HanaCreateConfirmMessage',
    required: [
      { name: 'sid', kind: 'list', label: 'HanaSid', tip: 'HanaTipsSid', choices: 'template', query: [], emptyKey: 'HanaNoSidChoices' },
      { name: 'instance', kind: 'list', label: 'HanaInstance', tip: 'HanaTipsInstance', choices: 'template', query: ['sid'], emptyKey: 'HanaNoInstanceChoices' },
      { ...localRecovery, initial: 'Enable' },
    ],
    options: [
      { name: 'ip_resource', kind: 'list', label: 'HanaIpResource', tip: 'HanaTipsIpResource', choices: 'template', query: [],
        none: '', optional: true, choiceLabel: (choice) => (choice === '' ? 'HanaIpResourceNone' : choice), summaryEmpty: 'HanaIpResourceNone' },
    ],
    tagQuery: ['sid', 'instance'],
    tagTip: 'HanaTipsResourceTag',
    switchbackOnSolo: true,
    confirmOrder: ['sid', 'instance', 'local_recovery', 'tag', 'switchback', 'ip_resource'],
  },
  extend: {
    fields: [{ ...localRecovery, initial: 'template' }],
    tagReadOnly: true,
    tagTip: 'HanaTipsExtendResourceTag',
  },
  panel: {
    header: 'HanaConfiguration',
    rows: [
      { label: 'HanaSid', value: 'sid' },
      { label: 'HanaInstance', value: 'instance' },
      { label: 'HanaSiteName', value: 'site_name' },
      { label: 'HanaKitState', value: HanaKitStateValue },
      { label: 'HanaIpResource', value: HanaIpResourceValue },
      { label: 'HanaLocalRecovery', value: 'local_recovery' },
      { label: 'HanaSystemReplicationInfoView', value: HanaReplicationView },
    ],
  },
  edit: {
    fields: [{ ...localRecovery }],
  },
};
