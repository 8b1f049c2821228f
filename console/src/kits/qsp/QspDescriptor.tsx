// The quick service protection kit: a service from the node's list with the requirements it must
// meet, monitoring on or off, the "QspConfiguration" panel, and its own edit form and result view.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import { Message } from '../../core/i18n/Message';
import type { KitCreateComponents, KitEditPropertiesComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor, type KitShape } from '../shape';
import QspEditForm from './edit/QspEditForm';
import QspEditResult from './edit/QspEditResult';
import { TIMEOUT_LABELS, monitoringLabel } from './qspLabels';
import { qspEditRequests, qspEditValid } from './qspRules';

const monitoringOn = (properties: Record<string, unknown>) => properties.quickCheck === 'Enable';

export const QSP_SHAPE: KitShape = {
  id: { arkApp: 'gen', arkType: 'qsp' },
  name: 'Quick Service Protection',
  domId: 'qsp',
  create: {
    heading: 'QspRequiredMessage',
    optionsHeading: 'QspOptionsMessage',
    confirmHeading: 'QspConfirmMessage',
    required: [
      { name: 'service', kind: 'list', label: 'QspServiceName', tip: 'QspTipsServiceName', choices: 'template', emptyKey: 'QspNoServiceChoices' },
    ],
    options: [
      { name: 'quickCheck', kind: 'toggle', label: 'QspQuickCheck', tip: 'QspTipsQuickCheck', initial: 'Enable', choices: ['Enable', 'Disable'],
        choiceLabel: monitoringLabel },
    ],
    tagQuery: ['service'],
    tagTip: 'QspTipsResourceTag',
  },
  extend: { fields: [], tagTip: 'QspTipsResourceTag' },
  panel: {
    header: 'QspConfiguration',
    rows: [
      { label: 'QspServiceName', tip: 'QspTipsServiceName', value: 'service' },
      { label: 'QspQuickCheck', tip: 'QspTipsQuickCheck', value: ({ properties }) => <Message id={monitoringLabel(properties.quickCheck)} elementId="qspPanelMonitoring" /> },
      ...(['restore_timeout', 'remove_timeout'] as const).map((name) => ({ label: TIMEOUT_LABELS[name].label, tip: TIMEOUT_LABELS[name].tip, value: name })),
      ...(['quickCheck_timeout', 'recover_timeout'] as const).map((name) => ({
        label: TIMEOUT_LABELS[name].label, tip: TIMEOUT_LABELS[name].tip, value: name, shownWhen: monitoringOn,
      })),
    ],
  },
};

function Requirements() {
  return (
    <Alert id="qspRequirements" severity="warning" sx={{ mt: 2 }}>
      <AlertTitle><Message id="QspRequirementsTitle" /></AlertTitle>
      <Message id="QspRequirementsMessage" />
    </Alert>
  );
}

export class QspDescriptor extends ShapeKitDescriptor {
  private readonly steps: KitCreateComponents;

  constructor() {
    super(QSP_SHAPE);
    const steps = super.getKitCreateComponents();
    const Required = steps.required.component;
    // The required step carries what a service must support below its list.
    const RequiredWithRequirements = () => <><Required /><Requirements /></>;
    this.steps = { ...steps, required: { ...steps.required, component: RequiredWithRequirements } };
  }

  getKitCreateComponents(): KitCreateComponents {
    return this.steps;
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return {
      ...super.getKitEditPropertiesComponents(),
      component: QspEditForm,
      resultComponent: QspEditResult,
      validate: qspEditValid,
      createAPIRequest: qspEditRequests,
    };
  }
}

export const createQspDescriptor = () => new QspDescriptor();
