// The load balancer health check kit: the reply daemon's port and message. Its edit form sends
// all three values, changed or not, once they pass their rules.
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import type { KitEditPropertiesComponents, PropertyValues } from '../../operations/kitform/types';
import { ShapeKitDescriptor, text, type KitShape } from '../shape';
import { lbhcPortError, lbhcReplyError } from './lbhcRules';

function ReplyMessage({ properties }: { properties: Record<string, unknown> }) {
  const reply = text(properties.reply_message);
  if (reply === '') return <Typography component="span" sx={{ fontStyle: 'italic', color: 'text.disabled' }}><Message id="NotSet" /></Typography>;
  return <Typography component="span" sx={{ whiteSpace: 'pre-line' }}>{reply}</Typography>;
}

const PORT = { name: 'port', kind: 'text', label: 'CommLbhc_Port', tip: 'CommLbhc_Tips_Port', rule: lbhcPortError } as const;
const REPLY = {
  name: 'reply_message', kind: 'text', label: 'CommLbhc_ReplyMessage', tip: 'CommLbhc_Tips_ReplyMessage', optional: true, rule: lbhcReplyError,
} as const;

export const LBHC_SHAPE: KitShape = {
  id: { arkApp: 'comm', arkType: 'lbhc' },
  name: 'Load Balancer Health Check',
  domId: 'lbhc',
  create: {
    heading: 'CommLbhc_CreateMessage',
    optionsHeading: 'CommLbhc_OptionsMessage',
    confirmHeading: 'CommLbhc_CreateConfirmMessage',
    required: [PORT],
    optionsBeforeTag: [REPLY],
    tagQuery: ['port'],
    tagTip: 'CommLbhc_Tips_ResourceTag',
    switchbackOnSolo: true,
  },
  extend: { fields: [], tagReadOnly: true, alwaysValidate: true, tagTip: 'CommLbhc_Tips_ResourceTagExtend' },
  panel: {
    header: 'CommLbhc_Configuration',
    rows: [
      { label: 'CommLbhc_Port', tip: 'CommLbhc_PortInfo', value: 'port' },
      { label: 'CommLbhc_ReplyMessage', tip: 'CommLbhc_ReplyMessageInfo', value: ({ properties }) => <ReplyMessage properties={properties} /> },
    ],
  },
  edit: { heading: 'CommLbhc_EnterProperties', fields: [PORT, REPLY] },
};

export class LbhcDescriptor extends ShapeKitDescriptor {
  constructor() {
    super(LBHC_SHAPE);
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    const base = super.getKitEditPropertiesComponents();
    return {
      ...base,
      // No change is needed: a valid form sends the port, the message and the switchback type.
      validate: (input: PropertyValues) => text(input.port) !== '' && lbhcPortError(text(input.port)) === undefined
        && lbhcReplyError(text(input.reply_message)) === undefined,
      createAPIRequest: (server, tag, input) => ['port', 'reply_message', 'switchback']
        .filter((name) => name in input)
        .map((name) => ({ server, tag, property_name: name, requestBody: { [name]: text(input[name]) } })),
    };
  }
}

export const createLbhcDescriptor = () => new LbhcDescriptor();
