// The IBM MQ kit: a queue manager, then its channels and the node's IP resources (the first entry
// stands for none and is never sent); the edit form and result view are the kit's own.
import type { KitEditPropertiesComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor, type KitShape } from '../shape';
import MqEditForm from './edit/MqEditForm';
import MqEditResult from './edit/MqEditResult';
import { DEFAULT_CHANNEL, MQ_ID, MQ_LOG_LEVELS, MQ_NAME, MQ_YES_NO, mqEditRequests, mqEditValid } from './mqRules';

const PANEL_ROWS: [name: string, label: string][] = [
  ['queue_manager', 'MqQueueManager'], ['protect_listener', 'MqManageListener'], ['test_queue', 'MqTestQueue'],
  ['log_level', 'MqLoggingLevel'], ['immediate_stop_timeout', 'MqImmediateStopTimeout'],
  ['preemptive_stop_timeout', 'MqPreemptiveStopTimeout'], ['channel', 'MqServerConnectionChannel'],
  ['cmd_server_protection_level', 'MqCommandServerProtectionLevel'],
];
const logLevelName = (value: unknown) => MQ_LOG_LEVELS.find((level) => level.value === String(value))?.label ?? String(value ?? '');

export const MQ_SHAPE: KitShape = {
  id: MQ_ID,
  name: MQ_NAME,
  domId: 'mq',
  create: {
    heading: 'MqResourceRequiredMessage',
    optionsHeading: 'MqResourceOptionMessage',
    confirmHeading: 'MqConfirmMessage',
    required: [
      { name: 'queue_manager', kind: 'list', label: 'MqQueueManager', tip: 'MqTipsQueueManager', choices: 'template', emptyKey: 'MqNoQueueManagerChoices' },
    ],
    options: [
      { name: 'protect_listener', kind: 'toggle', label: 'MqManageListener', tip: 'MqTipsManageListener', choices: MQ_YES_NO, initial: 'Yes', choiceLabel: (choice) => choice },
      {
        name: 'channel', kind: 'list', label: 'MqServerConnectionChannel', tip: 'MqTipsServerConnectionChannel', choices: 'template',
        query: ['queue_manager'], preferred: DEFAULT_CHANNEL, emptyKey: 'MqNoServerConnectionChannelChoices',
        // A queue manager may have no server connection channel: Next needs only the tag and switchback.
        optional: true,
      },
      {
        // The empty first entry stands for no IP resource; it is left out of validation and the request.
        name: 'ip_resource', kind: 'list', label: 'MqIpResource', tip: 'MqTipsIpResource', choices: 'template', query: ['queue_manager'],
        none: '', optional: true, emptyKey: 'MqNoIpResourceChoices', choiceLabel: (choice) => (choice === '' ? 'MqIpResourceNone' : choice),
      },
    ],
    tagQuery: ['queue_manager'],
    tagTip: 'MqTipsResourceTag',
  },
  extend: { tagTip: 'MqTipsResourceTagExtend' },
  panel: {
    header: 'MqConfiguration',
    rows: PANEL_ROWS.map(([name, label]) => ({
      label,
      tip: label.replace(/^Mq/, 'MqTips'),
      value: name === 'log_level' ? ({ properties }) => logLevelName(properties.log_level) : name,
    })),
  },
};

export class MqDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(MQ_SHAPE);
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return { component: MqEditForm, resultComponent: MqEditResult, validate: (input, original) => mqEditValid(input, original), createAPIRequest: mqEditRequests };
  }
}

export const createMqDescriptor = () => new MqDescriptor();
