// Required settings of an IP resource: the address (virtual or real), its netmask and the network
// interface. A committed address reloads the netmask; a committed valid netmask (or a real IP)
// reloads the interfaces. The node's refusals of the address show on the address field.
import Box from '@mui/material/Box';
import TextField from '@mui/material/TextField';
import Typography from '@mui/material/Typography';
import { useEffect, useRef, useState } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { clearError } from '../../../core/notifications/notificationsSlice';
import { useAppDispatch, useAppSelector, useAppStore } from '../../../core/store/hooks';
import {
  createChoicesSelector, createFormChangedSelector, createFormServerSelector, createFormValueSelector, createValidatingSelector,
} from '../../../operations/kitform/accessors';
import { CreateStepButtons } from '../../../operations/kitform/CreateStepButtons';
import { setFormChanged, updateFormValueAndChoices } from '../../../operations/kitform/createFormSlice';
import { isIPAddress } from '../../../operations/kitform/fieldRules';
import { getTemplateChoices, getTemplateDefault } from '../../../operations/kitform/templateCalls';
import { useDependentFieldUpdater } from '../../../operations/kitform/useDependentFieldUpdater';
import { FieldRow } from '../../shape/FieldRow';
import { IP_ID, isInvalidAddressFailure, isRealIp, netmaskError, requiredStepValid, requiredValidationParameters } from '../ipRules';
import { AddressInput } from './AddressInput';
import { ChoiceList } from './ChoiceList';
import { refusalsOf, validateIpStep, type Refusals } from './validateIpStep';

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const strings = (value: unknown) => (Array.isArray(value) ? value.map(String) : []);
const failureMessage = (failure: unknown) => (failure instanceof Error ? failure.message : String(failure));

export function RequiredStep() {
  const dispatch = useAppDispatch();
  const store = useAppStore();
  const msg = useMessageText();
  const form = useAppSelector(createFormValueSelector);
  const choices = useAppSelector(createChoicesSelector);
  const validating = useAppSelector(createValidatingSelector);
  const server = useAppSelector(createFormServerSelector);
  const update = useDependentFieldUpdater();
  const [typingAddress, setTypingAddress] = useState(false);
  const [netmaskText, setNetmaskText] = useState(text(form.netmask));
  const [busy, setBusy] = useState({ netmask: 0, device: 0 });
  const [deviceLoaded, setDeviceLoaded] = useState(false);

  const address = text(form.ipaddr);
  const netmask = text(form.netmask);
  const refusals = refusalsOf(form);
  const setFields = (formValue: Record<string, unknown>, newChoices?: Record<string, unknown[]>) =>
    dispatch(updateFormValueAndChoices({ formValue, choices: newChoices }));
  const refuse = (field: keyof Refusals, message: string) =>
    setFields({ refusals: { ...refusalsOf(createFormValueSelector(store.getState())), [field]: message } });

  useEffect(() => setNetmaskText(netmask), [netmask]);

  // Runs one node update; an address the node calls invalid is shown on the address field too.
  const run = (formName: 'netmask' | 'device', work: (signal: AbortSignal) => Promise<{ formValue?: Record<string, unknown>; choices?: Record<string, unknown[]> }>) => {
    setBusy((counts) => ({ ...counts, [formName]: counts[formName] + 1 }));
    if (formName === 'device') setDeviceLoaded(false);
    const handle = update(async (signal) => {
      try {
        return await work(signal);
      } catch (failure) {
        if (!signal.aborted && isInvalidAddressFailure(failure)) refuse('ipaddr', failureMessage(failure));
        throw failure;
      }
    }, formName);
    void handle.done.then((outcome) => {
      setBusy((counts) => ({ ...counts, [formName]: Math.max(0, counts[formName] - 1) }));
      const aborted = (outcome as { meta?: { aborted?: boolean } }).meta?.aborted;
      if (formName === 'device' && !aborted) setDeviceLoaded(true);
    });
  };

  const loadDevices = (ipaddr: string, mask: string) => {
    if (ipaddr === '' || (!isRealIp(ipaddr) && mask === '')) return;
    setFields({ device: '' }, { device: [] });
    const query = mask === '' ? { ipaddr } : { ipaddr, netmask: mask };
    run('device', async (signal) => {
      const [list, chosen] = await Promise.all([
        getTemplateChoices('create', IP_ID, 'device', server, query, signal),
        isRealIp(ipaddr) ? Promise.resolve('') : getTemplateDefault('create', IP_ID, 'device', server, query, signal),
      ]);
      return { formValue: { device: text(chosen) }, choices: { device: list.map(String) } };
    });
  };

  // A new committed address (not the first display) starts the netmask or interface anew.
  const shownAddress = useRef(address);
  const shownNetmask = useRef(netmask);
  useEffect(() => {
    if (address === shownAddress.current) return;
    shownAddress.current = address;
    shownNetmask.current = '';
    dispatch(clearError());
    setFields({ netmask: '', device: '', refusals: {} }, { netmask: [], device: [] });
    setDeviceLoaded(false);
    if (address === '') return;
    if (isRealIp(address)) {
      loadDevices(address, '');
      return;
    }
    run('netmask', async (signal) => {
      const [list, chosen] = await Promise.all([
        getTemplateChoices('create', IP_ID, 'netmask', server, { ipaddr: address }, signal),
        getTemplateDefault('create', IP_ID, 'netmask', server, { ipaddr: address }, signal),
      ]);
      return { formValue: { netmask: text(chosen) }, choices: { netmask: list.map(String) } };
    });
    // Only a new address starts this; the helpers read the latest store and server.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [address]);

  useEffect(() => {
    if (netmask === shownNetmask.current) return;
    shownNetmask.current = netmask;
    const current = text(createFormValueSelector(store.getState()).ipaddr);
    if (!isRealIp(current) && !isIPAddress(netmask)) return;
    loadDevices(current, netmask);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [netmask]);

  const commitNetmask = () => {
    dispatch(setFormChanged(false));
    const trimmed = netmaskText.trim();
    setNetmaskText(trimmed);
    if (trimmed !== netmask) {
      const { netmask: _dropped, ...others } = refusalsOf(form);
      setFields({ netmask: trimmed, refusals: others });
    }
  };

  const virtual = address !== '' && !isRealIp(address);
  const netmaskRule = netmaskError(netmaskText.trim());
  const netmaskTyping = netmaskText.trim() !== netmask;
  const netmaskDisabled = address === '' || typingAddress || busy.netmask > 0 || validating;
  const deviceDisabled = busy.netmask > 0 || busy.device > 0 || validating || typingAddress || netmaskTyping || address === ''
    || (virtual && netmask === '');
  const refusedText = (field: keyof Refusals) => (refusals[field] ? msg('IP_RefusedByServer', { server, message: refusals[field] ?? '' }) : undefined);

  return (
    <Box id="ipRequiredStep">
      <Typography sx={{ mb: 1 }}><Message id="IP_CreateMessage" /></Typography>
      <FieldRow labelKey="IP_IPAddress" tipKey="IP_Tips_IPAddress" id="ip_ipaddr">
        <AddressInput
          id="ip_ipaddr"
          committed={address}
          disabled={validating}
          error={refusedText('ipaddr')}
          onTyping={(typing) => {
            setTypingAddress(typing);
            dispatch(setFormChanged(typing));
          }}
          commit={(value) => {
            dispatch(setFormChanged(false));
            setFields({ ipaddr: value });
          }}
        />
      </FieldRow>
      {!isRealIp(address) && (
        <FieldRow labelKey="IP_Netmask" tipKey="IP_Tips_Netmask" id="ip_netmask">
          <TextField
            id="ip_netmask"
            fullWidth
            size="small"
            value={netmaskText}
            disabled={netmaskDisabled}
            error={Boolean(netmaskRule || refusals.netmask)}
            helperText={netmaskRule ? msg(netmaskRule.id) : refusedText('netmask')}
            inputProps={{ list: 'ip_netmaskChoices' }}
            onChange={(event) => {
              setNetmaskText(event.target.value);
              dispatch(setFormChanged(event.target.value.trim() !== netmask));
            }}
            onBlur={commitNetmask}
            onKeyDown={(event) => {
              if (event.key === 'Enter') commitNetmask();
            }}
          />
          <datalist id="ip_netmaskChoices">
            {strings(choices.netmask).map((choice) => <option key={choice} value={choice} />)}
          </datalist>
        </FieldRow>
      )}
      <FieldRow labelKey="IP_NetworkInterface" tipKey="IP_Tips_NetworkInterface" id="ip_device">
        <ChoiceList
          id="ip_device"
          labelId="ip_deviceLabel"
          value={text(form.device)}
          choices={strings(choices.device)}
          disabled={deviceDisabled}
          emptyText={deviceLoaded ? msg('IP_NoNetworkInterface') : undefined}
          error={refusedText('device')}
          onChange={(device) => {
            const { device: _dropped, ...others } = refusalsOf(form);
            setFields({ device, refusals: others });
          }}
        />
      </FieldRow>
    </Box>
  );
}

export function RequiredActions() {
  const dispatch = useAppDispatch();
  const form = useAppSelector(createFormValueSelector);
  const formChanged = useAppSelector(createFormChangedSelector);
  const server = useAppSelector(createFormServerSelector);
  const refused = Object.keys(refusalsOf(form)).length > 0;
  return (
    <CreateStepButtons
      validNext={() => requiredStepValid(form) && !formChanged && !refused}
      preNextValidation={() => validateIpStep(dispatch, server, requiredValidationParameters(form))}
    />
  );
}
