// Step Confirm: what will be extended where, and each kit's summary.
import Box from '@mui/material/Box';
import Paper from '@mui/material/Paper';
import Typography from '@mui/material/Typography';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import type { ReactNode } from 'react';
import { Message } from '../../core/i18n/Message';
import { findKitDescriptorById } from '../../kits/registry';
import { ExpandAllButton, ResourceSection } from './HierarchySections';
import type { ExtendWizard } from './useExtendWizard';

function Line({ labelKey, id, children }: { labelKey: string; id: string; children: ReactNode }) {
  return (
    <Box sx={{ display: 'grid', gridTemplateColumns: '1fr 2fr', gap: 1, my: 0.5 }}>
      <Typography sx={{ fontWeight: 'bold' }}><Message id={labelKey} elementId={`${id}Label`} /></Typography>
      <Typography id={id} sx={{ wordBreak: 'break-word' }}>{children}</Typography>
    </Box>
  );
}

export function ConfirmStep({ wizard }: { wizard: ExtendWizard }) {
  const { form } = wizard;
  const tags = form.extractedTags.hierarchyTags;
  return (
    <Box id="extendConfirmStep">
      <Typography sx={{ mb: 1 }}><Message id="ExtendConfirmInfo" /></Typography>
      <Paper variant="outlined" sx={{ p: 1 }}>
        <Line labelKey="TemplateServer" id="extendConfirmTemplateServer">{form.templateResource.server}</Line>
        <Line labelKey="TemplateResource" id="extendConfirmTemplateResource">{tags.join(', ')}</Line>
        <Line labelKey="TemplatePriority" id="extendConfirmTemplatePriority">{form.templatePriority}</Line>
      </Paper>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, my: 1 }}>
        <ArrowDownwardIcon aria-hidden />
        <Typography><Message id="ExtendTo" elementId="extendConfirmExtendTo" /></Typography>
      </Box>
      <Paper variant="outlined" sx={{ p: 1 }}>
        <Line labelKey="TargetServer" id="extendConfirmTargetServer">{form.targetServer}</Line>
        <Line labelKey="TargetPriority" id="extendConfirmTargetPriority">{form.targetPriority}</Line>
      </Paper>
      <Box sx={{ mt: 1 }}>
        <Line labelKey="SwitchBackType" id="extendConfirmSwitchback">{form.switchBackType}</Line>
      </Box>
      <ExpandAllButton tags={tags} />
      {tags.map((tag) => {
        const entry = form.tagToKitFormValue[tag];
        const Summary = entry ? findKitDescriptorById(entry.arkId).getKitExtendComponents().confirm.component : undefined;
        return (
          <ResourceSection key={tag} tag={tag} tags={tags}>
            {Summary && <Summary templateTag={tag} />}
          </ResourceSection>
        );
      })}
    </Box>
  );
}
