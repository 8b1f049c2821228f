// The IBM MQ edit form. Manage Listener and the channel can change only while the queue manager
// runs on this server; otherwise they show the value the form opened with.
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import ToggleButton from '@mui/material/ToggleButton';
import ToggleButtonGroup from '@mui/material/ToggleButtonGroup';
import Typography from '@mui/material/Typography';
import { useEffect } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../../operations/kitform/types';
import { editPropertiesActions, editPropertiesSelector } from '../../../operations/properties/editPropertiesSlice';
import { getAppsuiteMqSeriesPropertyChannelChoices } from '../../../operations/properties/editPropertiesThunks';
import {
  MQ_LOG_LEVELS, MQ_PROTECTION_LEVELS, MQ_YES_NO, isInService, manageListenerEditable, mqInputsFrom, timeoutInput,
} from '../mqRules';
import { EditRow } from '../../databases/EditRow';

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

function Toggle({ id, value, options, onChange }: {
  id: string; value: string; options: readonly { value: string; label: string }[]; onChange: (value: string) => void;
}) {
  return (
    <ToggleButtonGroup id={id} exclusive size="small" value={value} aria-labelledby={`${id}Label`}
      onChange={(_event, next: string | null) => { if (next) onChange(next); }}>
      {options.map((option) => <ToggleButton key={option.value} value={option.value}>{option.label}</ToggleButton>)}
    </ToggleButtonGroup>
  );
}

export default function MqEditForm({ server, tag, inputValues, originalValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]);
  const choices = useAppSelector((state) => editPropertiesSelector(state).choices);
  const state = record?.state as string | undefined;
  const inService = isInService(state);

  useEffect(() => {
    if (!record) return;
    const inputs = mqInputsFrom(record.switchback, (record.kit_properties ?? {}) as Record<string, unknown>);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(inputs));
    setInputValues(inputs);
    // Once per resource shown.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [record, dispatch]);

  useEffect(() => {
    if (inService && !choices.loaded) void dispatch(getAppsuiteMqSeriesPropertyChannelChoices({ server, res: tag }));
    // Once when the form opens on a resource in service.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [inService, server, tag]);

  const set = (name: string, value: string) => setInputValues({ ...inputValues, [name]: value });
  const channels = choices.mqChannel.filter((choice): choice is string => typeof choice === 'string');
  const yesNo = MQ_YES_NO.map((value) => ({ value, label: msg(value) }));

  const timeout = (name: 'immediate_stop_timeout' | 'preemptive_stop_timeout', labelKey: string, tipKey: string) => (
    <EditRow id={`mq_${name}`} labelKey={labelKey} tipKey={tipKey}>
      <TextField id={`mq_${name}`} size="small" type="number" slotProps={{ htmlInput: { min: 0 } }}
        value={text(inputValues[name])}
        helperText={text(inputValues[name]) === '' ? msg('MqNoTimeout') : undefined}
        onChange={(event) => set(name, timeoutInput(event.target.value))} />
    </EditRow>
  );

  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="MqEditProperties" /></Typography>
      {!solo && (
        <SwitchbackSelector showValues value={text(inputValues.switchback)} onChange={(value) => set('switchback', value)} />
      )}
      <EditRow id="mq_protect_listener" labelKey="MqManageListener" tipKey="MqTipsManageListener">
        {manageListenerEditable(state, originalValues.protect_listener)
          ? <Toggle id="mq_protect_listener" value={text(inputValues.protect_listener)} options={yesNo} onChange={(value) => set('protect_listener', value)} />
          : <Typography id="mq_protect_listener">{msg(text(originalValues.protect_listener) || 'No')}</Typography>}
      </EditRow>
      <EditRow id="mq_test_queue" labelKey="MqTestQueue" tipKey="MqTipsTestQueue">
        <TextField id="mq_test_queue" size="small" fullWidth value={text(inputValues.test_queue)}
          onChange={(event) => set('test_queue', event.target.value.trim())} />
      </EditRow>
      <EditRow id="mq_log_level" labelKey="MqLoggingLevel" tipKey="MqTipsLoggingLevel">
        <Toggle id="mq_log_level" value={text(inputValues.log_level)} options={MQ_LOG_LEVELS} onChange={(value) => set('log_level', value)} />
      </EditRow>
      {timeout('immediate_stop_timeout', 'MqImmediateStopTimeout', 'MqTipsImmediateStopTimeout')}
      {timeout('preemptive_stop_timeout', 'MqPreemptiveStopTimeout', 'MqTipsPreemptiveStopTimeout')}
      <EditRow id="mq_channel" labelKey="MqServerConnectionChannel" tipKey="MqTipsServerConnectionChannel">
        {inService ? (
          <TextField id="mq_channel" select size="small" fullWidth disabled={channels.length === 0}
            value={channels.includes(text(inputValues.channel)) ? text(inputValues.channel) : ''}
            helperText={choices.loaded && channels.length === 0 ? msg('MqNoServerConnectionChannelChoices') : undefined}
            onChange={(event) => set('channel', event.target.value)}>
            {channels.map((channel) => <MenuItem key={channel} value={channel}>{channel}</MenuItem>)}
          </TextField>
        ) : <Typography id="mq_channel">{text(originalValues.channel)}</Typography>}
      </EditRow>
      <EditRow id="mq_cmd_server_protection_level" labelKey="MqCommandServerProtectionLevel" tipKey="MqTipsCommandServerProtectionLevel">
        <Toggle id="mq_cmd_server_protection_level" value={text(inputValues.cmd_server_protection_level)}
          options={MQ_PROTECTION_LEVELS.map((value) => ({ value, label: value }))}
          onChange={(value) => set('cmd_server_protection_level', value)} />
      </EditRow>
    </>
  );
}
