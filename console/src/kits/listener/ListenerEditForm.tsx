// The listener edit form: switchback type, both levels, the protected listeners and the IP
// resources they listen on; the IP choices follow the chosen listeners.
import Alert from '@mui/material/Alert';
import AlertTitle from '@mui/material/AlertTitle';
import Typography from '@mui/material/Typography';
import { useEffect, useRef } from 'react';
import { Message } from '../../core/i18n/Message';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { isQVSOLO, resourcePropertySelector } from '../../core/store/qv/qvSelectors';
import { SwitchbackSelector } from '../../operations/kitform/SwitchbackSelector';
import type { EditPropertiesFormProps } from '../../operations/kitform/types';
import { editPropertiesActions, editPropertiesSelector } from '../../operations/properties/editPropertiesSlice';
import {
  getDatabaseListenerIpResourcePropertyChoices, getDatabaseListenerListenerPropertyChoices,
} from '../../operations/properties/editPropertiesThunks';
import { FieldRow, ShapeInput } from '../shape';
import { PROTECTION_LEVELS, RECOVERY_LEVELS, listenerEditInputs, textList } from './listenerRules';

type ResourceRecord = { switchback?: string; kit_properties?: Record<string, unknown> } | undefined;

export function ListenerEditForm({ server, tag, inputValues, originalValues, setInputValues }: EditPropertiesFormProps) {
  const dispatch = useAppDispatch();
  const solo = useAppSelector(isQVSOLO);
  const record = useAppSelector((state) => resourcePropertySelector(state)[server]?.[tag]) as ResourceRecord;
  const { choices, loading } = useAppSelector(editPropertiesSelector);
  const inputs = useRef(inputValues);
  inputs.current = inputValues;

  useEffect(() => {
    const start = listenerEditInputs(record?.switchback, record?.kit_properties);
    dispatch(editPropertiesActions.setEditPropertiesOriginalValues(start));
    setInputValues(start);
    if (choices.listener.length === 0) void dispatch(getDatabaseListenerListenerPropertyChoices({ server, res: tag }));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, record === undefined]);

  const listeners = textList(inputValues.listener);
  const listenersKey = listeners.join('\n');
  // The IP resources offered follow the chosen listeners; no listener leaves no IP resource.
  useEffect(() => {
    if (listeners.length > 0) void dispatch(getDatabaseListenerIpResourcePropertyChoices({ server, res: tag, listeners }));
    else if (textList(inputs.current.ip_resource).length > 0) setInputValues({ ...inputs.current, ip_resource: [] });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [server, tag, listenersKey]);

  const set = (name: string) => (value: unknown) => setInputValues({ ...inputValues, [name]: value });
  const busy = loading > 0;
  return (
    <>
      <Typography sx={{ mb: 2 }}><Message id="Oracle_EnterProperties" /></Typography>
      {!solo && (
        <FieldRow labelKey="SwitchBackType" id="listenerEdit_switchback">
          <SwitchbackSelector showValues value={String(inputValues.switchback ?? '')} onChange={set('switchback')} />
        </FieldRow>
      )}
      <FieldRow labelKey="Listener_protection" tipKey="Listener_Tips_protection" id="listenerEdit_protection_level">
        <ShapeInput
          field={{ name: 'protection_level', kind: 'list', label: 'Listener_protection' }}
          id="listenerEdit_protection_level" value={inputValues.protection_level} choices={PROTECTION_LEVELS} onChange={set('protection_level')}
        />
      </FieldRow>
      <FieldRow labelKey="Listener_recovery" tipKey="Listener_Tips_recovery" id="listenerEdit_recovery_level">
        <ShapeInput
          field={{ name: 'recovery_level', kind: 'list', label: 'Listener_recovery' }}
          id="listenerEdit_recovery_level" value={inputValues.recovery_level} choices={RECOVERY_LEVELS} onChange={set('recovery_level')}
        />
      </FieldRow>
      <FieldRow labelKey="Listener_listeners_multi" tipKey="Listener_Tips_listeners" id="listenerEdit_listener">
        <ShapeInput
          field={{ name: 'listener', kind: 'multi', label: 'Listener_listeners_multi', emptyKey: 'Listener_NoListenerChoice' }}
          id="listenerEdit_listener"
          value={listeners}
          choices={choices.loaded || choices.listener.length > 0 ? choices.listener : undefined}
          loading={busy}
          disabled={choices.listener.length === 0}
          onChange={(chosen) => set('listener')(textList(chosen))}
        />
      </FieldRow>
      <FieldRow labelKey="Listener_ip_tags_multi" tipKey="Listener_Tips_ip_tags" id="listenerEdit_ip_resource">
        <ShapeInput
          field={{ name: 'ip_resource', kind: 'multi', label: 'Listener_ip_tags_multi', emptyKey: 'Listener_NoIpResourceChoice' }}
          id="listenerEdit_ip_resource"
          value={textList(inputValues.ip_resource)}
          choices={listeners.length > 0 ? choices.ipResources : []}
          loading={busy}
          disabled={listeners.length === 0 || choices.ipResources.length === 0}
          onChange={(chosen) => set('ip_resource')(textList(chosen))}
        />
      </FieldRow>
      <Alert id="listenerEditListenersWarning" severity="warning" sx={{ mt: 2 }}>
        <AlertTitle><Message id="Listener_ListenerEditTitle" /></AlertTitle>
        <Message id="Listener_ListenerEditInfo" values={{ listeners: textList(originalValues.listener).join(', ') }} />
      </Alert>
      {listeners.length > 0 && (
        <Alert id="listenerEditIpResourcesWarning" severity="warning" sx={{ mt: 1 }}>
          <AlertTitle><Message id="Listener_IpResourceEditTitle" /></AlertTitle>
          <Message id="Listener_IpResourceEditInfo" values={{ listeners: listeners.join(', ') }} />
        </Alert>
      )}
    </>
  );
}
